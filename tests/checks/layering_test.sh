#!/bin/sh
# layering.sh passes the tree as it is and fails, naming the line, on an include that runs up or
# sideways between the folders of src/, on the control helpers in launch/, on a toolkit header in
# a public platform header, on the platform's internal or test-only headers outside it, and on a
# folder it gives no layer.
# Usage: layering_test.sh <tests/checks folder> <source root>
checks=$1
root=$2
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tests" "$scratch/bench" "$scratch/tools"
cp -R "$root/src" "$scratch/src"
output=$("$checks/layering.sh" "$scratch") || {
    printf 'FAIL: the tree as it is was refused:\n%s\n' "$output"
    exit 1
}
# plant FILE LINE EXPECTED: a planted line must fail the check with EXPECTED in its output.
plant() {
    cp "$scratch/src/$1" "$scratch/saved"
    echo "$2" >>"$scratch/src/$1"
    if output=$("$checks/layering.sh" "$scratch"); then
        echo "FAIL: not refused: '$2' in src/$1"
        exit 1
    fi
    case "$output" in
    *"$3"*) ;;
    *)
        printf 'FAIL: for %s expected "%s", got\n%s\n' "$1" "$3" "$output"
        exit 1
        ;;
    esac
    mv "$scratch/saved" "$scratch/src/$1"
}
plant launch/launch.cpp '#include "demos/new_demo_dialog.h"' 'src/launch/launch.cpp:'
plant util/paths.cpp '#include "settings/settings.h"' 'src/util/paths.cpp:'
plant settings/settings.cpp '#include "controls/control_helpers.h"' 'src/settings/settings.cpp:'
plant launch/wad_maps.cpp '#include "controls/control_helpers.h"' \
    "src/launch/, which fills no control:
src/launch/wad_maps.cpp:"
plant help/help_texts.cpp '#  include "launch/launch.h"' 'src/help/help_texts.cpp:'
plant dialogs/client_page.h '#include "demos/extra_info.h"' 'src/dialogs/client_page.h:'
plant platform/ui/control.h '#include <QWidget>' \
    "public headers:
src/platform/ui/control.h:"
plant dialogs/client_page.cpp '#include "platform/internal/form_access.h"' \
    "internal headers outside src/platform/:
src/dialogs/client_page.cpp:"
plant app/launcher_dialog.cpp '#include "platform/testing/widgets.h"' \
    "test-only headers outside tests/:
src/app/launcher_dialog.cpp:"
mkdir "$scratch/src/extra"
if output=$("$checks/layering.sh" "$scratch") ||
    [ "$output" != "src/extra/ has no layer in tests/checks/layering.sh" ]; then
    printf 'FAIL: a folder without a layer passed or was named wrongly:\n%s\n' "$output"
    exit 1
fi
echo "layering: upward and sideways includes, control helpers in launch/, private platform headers and folders without a layer are refused"

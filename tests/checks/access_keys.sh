#!/bin/sh
# No two controls of one dialog template or property page share an access key (the letter after
# '&' in a text or title; "&&" is a plain '&'). Each .ui file is one dialog or page.
# Usage: access_keys.sh <folder of .ui files>
status=0
# The one clash kept on purpose: the single map dialog's two Alt+R controls, as the dialog has
# always had them. Pressing the key moves the focus from one to the other, and Space ticks it.
allowed='single_map.ui: Alt+R belongs to 2 controls: "&Record demo", "&Respawn monsters"'
for ui in "$1"/*.ui; do
    [ -f "$ui" ] || { echo "no .ui files in $1"; exit 2; }
    name=${ui##*/}
    # One tag per line; a text is the <string> right after a text or title property, or after a
    # tab's title attribute.
    clashes=$(tr -d '\n' <"$ui" | sed 's/>[[:space:]]*</>\n</g' | awk -v file="$name" '
        /^<property name="(text|title)">/ || /^<attribute name="title">/ { want = 1; next }
        want {
            want = 0
            if ($0 !~ /^<string/) next
            text = $0
            sub(/^<string[^>]*>/, "", text)
            sub(/<\/string>$/, "", text)
            gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text)
            gsub(/&quot;/, "\"", text); gsub(/&apos;/, "\047", text)
            gsub(/&amp;/, "\\&", text)
            rest = text
            while ((at = index(rest, "&")) > 0) {
                letter = substr(rest, at + 1, 1)
                rest = substr(rest, at + 2)
                if (letter == "&") continue
                if (letter == "" || letter == " ") break
                key = toupper(letter)
                users[key] = users[key] (count[key]++ ? ", " : "") "\"" text "\""
                break
            }
        }
        END {
            for (key in count)
                if (count[key] > 1)
                    print file ": Alt+" key " belongs to " count[key] " controls: " users[key]
        }' | sort | grep -vxF -- "$allowed")
    if [ -n "$clashes" ]; then
        echo "$clashes"
        status=1
    fi
done
exit $status

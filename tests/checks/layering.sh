#!/bin/sh
# Only src/platform/ may include Qt, SDL or operating-system headers, and only src/platform/
# may include the platform layer's internal headers (platform/internal/); the template preview
# tool, which makes windows as the platform layer does, is the one exception. The platform's
# public headers include none of the toolkit's or system's headers (the rest of the code includes
# them), and its test-only headers (platform/testing/) are for tests alone. The folders of src/
# form layers (below).
cd "$1" || exit 2
status=0
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(Q[A-Za-z]*|qt[A-Za-z]*/|SDL|unistd\.h|fcntl\.h|dirent\.h|netdb\.h|ifaddrs\.h|pwd\.h|strings\.h|dlfcn\.h|signal\.h|spawn\.h|poll\.h|(sys|arpa|netinet|net|linux)/)'
hits=$(grep -rnE "$pattern" src --include='*.cpp' --include='*.h' | grep -v '^src/platform/')
if [ -n "$hits" ]; then
  echo "System or toolkit headers outside src/platform/:"
  echo "$hits"
  status=1
fi
hits=$(grep -rnE "$pattern" src/platform --include='*.h' | grep -v '^src/platform/internal/')
if [ -n "$hits" ]; then
  echo "System or toolkit headers in the platform layer's public headers:"
  echo "$hits"
  status=1
fi
internal='^[[:space:]]*#[[:space:]]*include[[:space:]]*"platform/internal/'
hits=$(grep -rnE "$internal" src tests bench tools --include='*.cpp' --include='*.h' |
  grep -v -e '^src/platform/' -e '^tools/template_preview/')
if [ -n "$hits" ]; then
  echo "The platform layer's internal headers outside src/platform/:"
  echo "$hits"
  status=1
fi
testing='^[[:space:]]*#[[:space:]]*include[[:space:]]*"platform/testing/'
hits=$(grep -rnE "$testing" src bench tools --include='*.cpp' --include='*.h' | grep -v '^src/platform/')
if [ -n "$hits" ]; then
  echo "The platform layer's test-only headers outside tests/:"
  echo "$hits"
  status=1
fi
# The folders of src/ in layers, lowest first. A folder includes its own headers and those of
# lower layers only: no include runs up or sideways, so the layers use each other one way.
# launch/ is the one exception below: it returns values and fills no control, so it does not
# use controls/ either (nor links it).
layers='platform
util
settings
controls
help launch
demos dialogs
app'
for dir in src/*/; do
  name=$(basename "$dir")
  case " $(echo $layers) " in
  *" $name "*) ;;
  *)
    echo "src/$name/ has no layer in tests/checks/layering.sh"
    status=1
    ;;
  esac
done
hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z_]+/' src \
  --include='*.cpp' --include='*.h' |
  awk -v layers="$layers" '
    BEGIN {
      rows = split(layers, row, "\n")
      for (i = 1; i <= rows; i++) {
        n = split(row[i], folder, " ")
        for (j = 1; j <= n; j++)
          rank[folder[j]] = i
      }
    }
    {
      split($0, part, "/")
      from = part[2]
      match($0, /"[A-Za-z_]+\//)
      to = substr($0, RSTART + 1, RLENGTH - 2)
      if (from != to && (from in rank) && (to in rank) && rank[to] >= rank[from])
        print
    }')
if [ -n "$hits" ]; then
  echo "Includes of a folder of the same or a higher layer:"
  echo "$hits"
  status=1
fi
hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"controls/' src/launch \
  --include='*.cpp' --include='*.h')
if [ -n "$hits" ]; then
  echo "Includes of the control helpers in src/launch/, which fills no control:"
  echo "$hits"
  status=1
fi
exit $status

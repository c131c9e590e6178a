#!/bin/sh
# Only src/platform/ may include Qt, SDL or operating-system headers, and only src/platform/
# may include the platform layer's internal headers (platform/internal/); the template preview
# tool, which makes windows as the platform layer does, is the one exception.
cd "$1" || exit 2
status=0
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(Q[A-Za-z]*|qt[A-Za-z]*/|SDL|unistd\.h|fcntl\.h|dirent\.h|netdb\.h|ifaddrs\.h|pwd\.h|strings\.h|dlfcn\.h|signal\.h|spawn\.h|poll\.h|(sys|arpa|netinet|net|linux)/)'
hits=$(grep -rnE "$pattern" src --include='*.cpp' --include='*.h' | grep -v '^src/platform/')
if [ -n "$hits" ]; then
  echo "System or toolkit headers outside src/platform/:"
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
exit $status

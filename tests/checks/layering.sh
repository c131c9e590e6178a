#!/bin/sh
# Only src/platform/ may include Qt, SDL or operating-system headers.
cd "$1" || exit 2
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(Q[A-Za-z]*|qt[A-Za-z]*/|SDL|unistd\.h|fcntl\.h|dirent\.h|netdb\.h|ifaddrs\.h|pwd\.h|strings\.h|dlfcn\.h|signal\.h|spawn\.h|poll\.h|(sys|arpa|netinet|net|linux)/)'
hits=$(grep -rnE "$pattern" src --include='*.cpp' --include='*.h' | grep -v '^src/platform/')
if [ -n "$hits" ]; then
  echo "System or toolkit headers outside src/platform/:"
  echo "$hits"
  exit 1
fi

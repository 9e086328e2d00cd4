# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck disable=SC2034  # its variable is for the scripts that source it
# Sourced by the scripts that keep what they make between runs (the Debian 13
# root, the cross-built Qt): where they keep it.
#   ZORBEL_CACHE   where the cache lives, ~/.cache/zorbel-counter unless set
cache=${ZORBEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorbel-counter}

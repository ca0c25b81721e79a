# Sourced by play cases that change shipped files: an assets folder of links to the shipped
# assets, but with one folder copied, so the case may edit or break files in it.
#
#   own_copy FOLDER
#
# sets `assets` to $PLAY_TMP/assets, where FOLDER is a copy of the shipped one.
own_copy() {
  assets="$PLAY_TMP/assets"
  mkdir -p "$assets"
  local entry
  for entry in "$PRANKPOSE_ASSETS"/*; do
    [[ "$(basename "$entry")" == "$1" ]] || ln -sfn "$entry" "$assets/$(basename "$entry")"
  done
  cp -r "$PRANKPOSE_ASSETS/$1" "$assets/$1"
}

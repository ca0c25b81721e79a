# web only: real touch events and the browser's back button reach only the page
# The served page played as on a phone through the DevTools protocol's touch events: a second
# finger is ignored while the first is down, a tap starts the game, and the browser's back button
# is the game's back key (tests/play/lib/page_touch.mjs).
set -eu
node "$PLAY_DIR/lib/page_touch.mjs" "$PRANKPOSE_WEB_SITE"

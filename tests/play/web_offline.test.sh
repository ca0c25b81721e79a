# web only: a page's offline copy (its service worker) has no desktop twin
# The game's page keeps its files offline, one version at a time: after a first visit it starts
# without the server; a new version is fetched beside the kept one and runs from the next start,
# never mixed with the old (tests/play/lib/offline_visits.mjs).
set -eu
cp -r "$PRANKPOSE_WEB_SITE" site
node "$PLAY_DIR/lib/offline_visits.mjs" site

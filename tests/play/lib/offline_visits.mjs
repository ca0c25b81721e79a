// The page's offline copy, visited as a player would in headless Chromium (no driver: the page
// takes its options from the address and prints its trace to the console), on one profile:
//   1. online: the game runs and its service worker keeps one version's files;
//   2. the server gone: the game starts and runs from the kept files;
//   3. a new version on the server (SITE/page.js and sw.js changed): the visit runs, and the new
//      version's files are fetched whole beside the kept ones;
//   4. the next visit takes the new version, and only its files are kept: offline again, the game
//      runs from them.
// Prints one line per visit; exits 1 with the reason on the first fault.
//
//   node offline_visits.mjs SITE
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {DevTools, chromiumFlags, findChromium, removeProfile} from '../../../scripts/lib/chromium.mjs';
import {StaticSite} from './static_site.mjs';

const site = path.resolve(process.argv[2]);
function check(ok, what) {
  if (!ok) throw new Error(what);
}

// One host, one port, for the whole test (the offline copy belongs to the origin).
const host = new StaticSite(site);

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'prankpose-offline-'));
const chromium = findChromium();
if (!chromium) {
  console.error('offline copy: no chromium found (install Debian\'s chromium, or set PRANKPOSE_CHROMIUM)');
  process.exit(1);
}
const browser = spawn(chromium, [...chromiumFlags(profile, [540, 960]), 'about:blank'],
                      {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});
browser.stdio[3].on('error', () => {});
browser.stdio[4].on('error', () => {});
const devtools = new DevTools(browser.stdio[3], browser.stdio[4]);
const finish = (code) => {
  browser.once('exit', () => removeProfile(profile).then(() => process.exit(code)));
  browser.kill('SIGKILL');
};
setTimeout(() => {
  console.error('offline copy: timed out');
  finish(1);
}, 120000).unref();

// The console's lines of the current visit.
let lines = [];
devtools.on('Runtime.consoleAPICalled', (p) => lines.push(p.args.map((a) => a.value).join(' ')));

async function evaluate(sessionId, expression) {
  const r = await devtools.send('Runtime.evaluate', {expression, awaitPromise: true, returnByValue: true}, sessionId);
  check(!r.exceptionDetails, `${expression}: ${JSON.stringify(r.exceptionDetails)}`);
  return r.result.value;
}

async function until(what, test, seconds = 60) {
  for (let i = 0; i < seconds * 20; ++i) {
    if (await test()) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`${what} did not happen`);
}

// One visit: the game runs five frames and ends; its trace's last line is run_end.
async function visit(sessionId, label) {
  lines = [];
  await devtools.send('Page.navigate', {url: host.url('index.html?headless=1&frames=5&trace=console')}, sessionId);
  await until(`${label}: the game's run_end`, () => lines.some((l) => l.includes('"event":"run_end"')));
  console.log(`${label}: the game ran`);
}

const cacheNames = (sessionId) => evaluate(sessionId, "caches.keys().then((k) => k.filter((n) => n.startsWith('prankpose-')))");
const keptPage = (sessionId) => evaluate(sessionId, "fetch('page.js').then((r) => r.text())");

try {
  await host.start();
  const {targetId} = await devtools.send('Target.createTarget', {url: 'about:blank'});
  const {sessionId} = await devtools.send('Target.attachToTarget', {targetId, flatten: true});
  await devtools.send('Runtime.enable', {}, sessionId);
  await devtools.send('Page.enable', {}, sessionId);

  await visit(sessionId, 'online');
  await evaluate(sessionId, 'navigator.serviceWorker.ready.then(() => true)');
  const first = await cacheNames(sessionId);
  check(first.length === 1, `one version kept after the first visit: ${first}`);

  await host.stop();
  await visit(sessionId, 'offline');

  // A new build: another page.js, so another version of the worker.
  const version = /const kVersion = '([^']*)'/.exec(fs.readFileSync(path.join(site, 'sw.js'), 'utf8'))[1];
  fs.appendFileSync(path.join(site, 'page.js'), '\n// the next version\n');
  const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8').replace(`'${version}'`, `'${version}-next'`);
  fs.writeFileSync(path.join(site, 'sw.js'), worker);
  await host.start();
  await visit(sessionId, 'new version served');
  const next = `prankpose-${version}-next`;
  await until('the new version kept whole', async () => (await cacheNames(sessionId)).includes(next));

  await visit(sessionId, 'next start');
  await until('the old version dropped', async () => (await cacheNames(sessionId)).join() === next);
  await host.stop();
  await visit(sessionId, 'offline again');
  check((await keptPage(sessionId)).includes('the next version'), 'offline, the page is not the new version\'s');
  console.log('offline copy: one version at a time');
  finish(0);
} catch (e) {
  console.error(`offline copy: ${e.message}`);
  finish(1);
}

// The served page played by touch as on a phone, through the DevTools protocol's real touch
// events (no driver: the options ride in the address, the trace comes on the console), at
// 540x960 in the page's canvas:
//   1. two fingers down at once, the second on START: the first finger is the pointer, so nothing
//      starts (the second is ignored, not a jump to it);
//   2. one finger taps START: the game starts;
//   3. the browser's back button: the game's back key (the exit dialog opens), and the page keeps
//      its history entry for the next one.
// Prints one line per step; exits 1 with the reason on the first fault.
//
//   node page_touch.mjs SITE
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {DevTools, chromiumFlags, findChromium, removeProfile} from '../../../scripts/lib/chromium.mjs';
import {StaticSite} from './static_site.mjs';

const site = path.resolve(process.argv[2]);
// Where the start screen's START button is at 540x960 (CSS pixels, origin top-left), and a spot
// on the wall with nothing to press.
const kStart = {x: 270, y: 770};
const kWall = {x: 270, y: 300};

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'prankpose-touch-'));
let browser = null;
function finish(code, why) {
  if (why) console.error(`page touch: ${why}`);
  if (!browser) process.exit(code);
  browser.once('exit', () => removeProfile(profile).then(() => process.exit(code)));
  browser.kill('SIGKILL');
}
function check(ok, why) {
  if (!ok) throw new Error(why);
}
setTimeout(() => finish(1, 'timed out'), 120000).unref();

const host = new StaticSite(site);
await host.start();

const chromium = findChromium();
if (!chromium) finish(1, 'no chromium found (install Debian\'s chromium, or set PRANKPOSE_CHROMIUM)');
browser = spawn(chromium, [...chromiumFlags(profile, [540, 960]), 'about:blank'], {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});
browser.stdio[3].on('error', () => {});
browser.stdio[4].on('error', () => {});
const devtools = new DevTools(browser.stdio[3], browser.stdio[4]);

// The trace lines the page has printed, parsed.
const trace = [];
devtools.on('Runtime.consoleAPICalled', (p) => {
  const text = p.args.map((a) => a.value).join(' ');
  if (text.startsWith('{')) trace.push(JSON.parse(text));
});
const seen = (test) => trace.some(test);
async function until(what, test, seconds = 30) {
  for (let i = 0; i < seconds * 20; ++i) {
    if (test()) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`${what} did not happen`);
}
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

try {
  const {targetId} = await devtools.send('Target.createTarget', {url: 'about:blank'});
  const {sessionId} = await devtools.send('Target.attachToTarget', {targetId, flatten: true});
  const send = (method, params) => devtools.send(method, params, sessionId);
  await send('Runtime.enable', {});
  await send('Page.enable', {});
  await send('Emulation.setDeviceMetricsOverride', {width: 540, height: 960, deviceScaleFactor: 1, mobile: true});
  await send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  const address = host.url('index.html?trace=console&consent=no&screen=540x960');
  await send('Page.navigate', {url: address});
  await until('the start screen', () => seen((e) => e.event === 'screen' && e.name === 'MainScreen' && e.shown));
  await pause(300);

  const touch = (type, points) => send('Input.dispatchTouchEvent', {type, touchPoints: points});
  const finger = (id, at) => ({id, x: at.x, y: at.y, radiusX: 4, radiusY: 4, force: 1});
  await touch('touchStart', [finger(1, kWall)]);
  await touch('touchStart', [finger(1, kWall), finger(2, kStart)]);
  await pause(500);
  await touch('touchEnd', [finger(1, kWall)]);
  await touch('touchEnd', []);
  await pause(800);
  check(!seen((e) => e.event === 'game_started'), 'a second finger on START started the game');
  console.log('a second finger is ignored');

  await touch('touchStart', [finger(1, kStart)]);
  await pause(100);
  await touch('touchEnd', []);
  await until('the game starting on a tap', () => seen((e) => e.event === 'game_started'));
  console.log('a tap on START starts the game');

  await until('the play screen', () => seen((e) => e.event === 'stage_loaded'));
  await pause(500);
  const history = await send('Page.getNavigationHistory', {});
  check(history.currentIndex >= 1, `the page keeps a history entry for the back button: ${JSON.stringify(history)}`);
  await send('Page.navigateToHistoryEntry', {entryId: history.entries[history.currentIndex - 1].id});
  await until('the back button opening the exit dialog', () => seen((e) => e.event === 'screen' && e.name === 'ExitScreen' && e.shown));
  const after = await send('Page.getNavigationHistory', {});
  check(after.entries[after.currentIndex].url.startsWith(address.split('?')[0]), 'the back button left the page');
  console.log('the back button is the back key');
  finish(0);
} catch (e) {
  finish(1, e.message);
}

// Runs the browser build's page in Debian's headless Chromium with a command line, as if it were
// the desktop binary: the same options, exit code, standard output and error, trace lines (as they
// are written), screenshots and recordings. Used by `scripts/play --web --headless` and the play
// cases; also runs the browser build's test programs in a page.
//
//   node web_run.mjs [--site DIR] [--program NAME.js] [--mount PATH]... -- ARGS...
//
// --site      the served folder (default build-web/site next to this script's repository)
// --program   the program the page loads (default prankpose.js)
// --mount     a host file or folder the program may read at its own path (test programs' data)
// --collect   a folder whose files the program writes come back to the same host folder
// --env       NAME=VALUE in the program's environment
// ARGS        the program's command line. Files it names (--input, --scene, --device-profile,
//             --assets) are copied into the page at their own paths; what it writes (--trace,
//             --screenshot, --record) comes back to the same paths; --data-dir DIR keeps the
//             browser profile (DIR/.browser-profile) and a copy of the game's data folder, so
//             runs that share DIR share their store, as on the desktop.
//
// A run without --headless draws in the page's canvas, in a browser window of --screen's size.
//
// Environment: PRANKPOSE_CHROMIUM (the browser; default chromium on PATH),
// PRANKPOSE_WEB_BROWSER_PID_FILE (write the browser's process id there, for tests that kill it),
// PRANKPOSE_WEB_TIMING (a file the run's timing goes to, for the benchmarks: JSON with endedAtMs
// and runtimeReadyAtMs, when the program ended and when its runtime was ready, in ms after the
// navigation began; downloads, when each of the page's downloads began and ended; served, each
// file the page downloaded by then with its size and its size gzipped).
// DevTools talks over a pipe (fds 3 and 4, scripts/lib/chromium.mjs), so no npm package and no
// open port is needed.
import {spawn} from 'node:child_process';
import {createHash} from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

import {DevTools, chromiumFlags, findChromium, waitForProfile} from './chromium.mjs';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
// Where the game keeps its data folder inside the page (emscripten's home, kept in IndexedDB).
const kPageDataDir = '/home/web_user/data';
const kProfileName = '.browser-profile';
const kExportList = '.browser-export.json';

function fail(text, code = 1) {
  process.stderr.write(`prankpose: ${text}\n`);
  process.exit(code);
}

// [arguments] The driver's own options, then the program's command line after "--".
function parseDriverArgs(argv) {
  const opts = {site: path.join(repoRoot, 'build-web', 'site'), program: 'prankpose.js', mounts: [], collect: [],
                env: {}, args: []};
  let i = 0;
  for (; i < argv.length; ++i) {
    const a = argv[i];
    if (a === '--') {
      ++i;
      break;
    }
    if (a === '--site') opts.site = path.resolve(argv[++i]);
    else if (a === '--program') opts.program = argv[++i];
    else if (a === '--mount') opts.mounts.push(path.resolve(argv[++i]));
    else if (a === '--collect') opts.collect.push(path.resolve(argv[++i]));
    else if (a === '--env') {
      const [name, ...value] = argv[++i].split('=');
      opts.env[name] = value.join('=');
    } else break;
  }
  opts.args = argv.slice(i);
  return opts;
}

// The value of each option of the program's command line, in both "--name value" and
// "--name=value" forms, with its place so it can be replaced.
function optionValues(args, name) {
  const found = [];
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === name && i + 1 < args.length) found.push({index: i + 1, value: args[i + 1]});
    else if (args[i].startsWith(name + '=')) found.push({index: i, value: args[i].slice(name.length + 1), inline: true});
  }
  return found;
}

function setOption(args, at, value, name) {
  args[at.index] = at.inline ? `${name}=${value}` : value;
}

// Every regular file under `root` (links followed), as absolute paths.
function filesUnder(root, out = []) {
  let stat;
  try {
    stat = fs.statSync(root);
  } catch {
    return out;
  }
  if (stat.isFile()) {
    out.push(root);
  } else if (stat.isDirectory()) {
    for (const name of fs.readdirSync(root)) filesUnder(path.join(root, name), out);
  }
  return out;
}

function folderExists(file) {
  try {
    return fs.statSync(path.dirname(file)).isDirectory();
  } catch {
    return false;
  }
}

// A device the trace is written to (/dev/full, say) fails writes in the page as it would here:
// the error code of a one-byte write ("ENOSPC"), empty for anything else.
function deviceWriteError(file) {
  let stat;
  try {
    stat = fs.statSync(file);
  } catch {
    return '';
  }
  if (!stat.isCharacterDevice()) return '';
  let fd;
  try {
    fd = fs.openSync(file, 'w');
    fs.writeSync(fd, Buffer.alloc(1));
    return '';
  } catch (e) {
    return e.code || 'EIO';
  } finally {
    if (fd !== undefined) fs.closeSync(fd);
  }
}

const sha1 = (bytes) => createHash('sha1').update(bytes).digest('hex');

// [data folder] The page's data folder is copied out to DIR after each run and what changed in
// DIR since (a test that damages a cached file, say) is copied in before the next.
function dataFolderImport(dataDir) {
  let exported = {};
  try {
    exported = JSON.parse(fs.readFileSync(path.join(dataDir, kExportList), 'utf8'));
  } catch {
    exported = {};
  }
  const changed = [];
  const present = new Set();
  for (const file of filesUnder(dataDir)) {
    const rel = path.relative(dataDir, file);
    if (rel === kExportList || rel.startsWith(kProfileName + path.sep)) continue;
    present.add(rel);
    const bytes = fs.readFileSync(file);
    if (exported[rel] !== sha1(bytes)) changed.push({rel, bytes});
  }
  const removed = Object.keys(exported).filter((rel) => !present.has(rel));
  return {changed, removed};
}

function dataFolderExport(dataDir, files, folders) {
  // What the game removed in the page (a dead writer's temporary file, say) goes here too.
  const kept = new Set(files.map((f) => f.rel));
  for (const file of filesUnder(dataDir)) {
    const rel = path.relative(dataDir, file);
    if (rel === kExportList || rel.startsWith(kProfileName + path.sep) || kept.has(rel)) continue;
    fs.rmSync(file, {force: true});
  }
  for (const rel of folders) fs.mkdirSync(path.join(dataDir, rel), {recursive: true});
  const list = {};
  for (const {rel, bytes} of files) {
    const target = path.join(dataDir, rel);
    fs.mkdirSync(path.dirname(target), {recursive: true});
    fs.writeFileSync(target, bytes);
    list[rel] = sha1(bytes);
  }
  fs.writeFileSync(path.join(dataDir, kExportList), JSON.stringify(list));
}

// [serving] The site's files, and the host files of this run under /__host/N.
const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.webm': 'video/webm', '.css': 'text/css',
};

// A page's stores (IndexedDB, the data folder) belong to its origin, the address with its port:
// a profile keeps the port its first run got, so that later runs find what it stored. While
// another run still holds the port (one that is ending) it is waited for; should something else
// keep it, a new one is taken and said so.
async function listen(server, portFile) {
  let wanted = 0;
  try {
    wanted = Number(fs.readFileSync(portFile, 'utf8')) || 0;
  } catch {
    wanted = 0;
  }
  const attempt = (port) => new Promise((resolve) => {
    const failed = () => resolve(false);
    server.once('error', failed);
    server.listen(port, '127.0.0.1', () => {
      server.off('error', failed);
      resolve(true);
    });
  });
  for (let i = 0; wanted && i < 50; ++i) {
    if (await attempt(wanted)) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  if (wanted) process.stderr.write(`prankpose: port ${wanted} of this browser profile is taken; its stored data is not seen\n`);
  await attempt(0);
  if (portFile) fs.writeFileSync(portFile, String(server.address().port));
}

// `served`, when given, gets each site file sent: {path, content}.
function serve(site, hostFiles, portFile, served) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let file = null;
    let bytes = null;
    const host = /^\/__host\/(\d+)$/.exec(url.pathname);
    if (host) {
      const entry = hostFiles[Number(host[1])];
      if (entry) bytes = entry.bytes;
    } else {
      const rel = decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html';
      file = path.resolve(site, rel);
      if (file.startsWith(site + path.sep)) {
        try {
          bytes = fs.readFileSync(file);
        } catch {
          bytes = null;
        }
      }
    }
    if (!bytes) {
      res.writeHead(404, {'Content-Type': 'text/plain'});
      res.end('not found');
      return;
    }
    if (served && file) served.push({path: path.relative(site, file), content: bytes});
    res.writeHead(200, {'Content-Type': kTypes[path.extname(file || '')] || 'application/octet-stream',
                        'Cache-Control': 'no-store'});
    res.end(bytes);
  });
  return listen(server, portFile).then(() => server);
}

// [browser] The browser window of a run that draws in the page: --screen's size, else a square.
function windowSize(args) {
  const screen = optionValues(args, '--screen').pop();
  const m = screen && /^(\d+)x(\d+)$/.exec(screen.value);
  return m ? [Number(m[1]), Number(m[2])] : [1280, 1280];
}

// The stop signals (SIGINT, SIGTERM, SIGHUP when the terminal goes, SIGQUIT) end the run as the
// window's close button does, as they do the desktop's game. They are taken from the start; one
// that comes before the page can hear it waits for the page.
const stop = {requested: false, deliver: null};
const onStopSignal = () => {
  if (stop.deliver) stop.deliver();
  else stop.requested = true;
};
for (const name of ['SIGINT', 'SIGTERM', 'SIGQUIT']) process.on(name, onStopSignal);
// Under nohup the hang-up is meant to pass the game by. Node resets the dispositions it inherits,
// so prankpose-web says whether SIGHUP came ignored; then it stays ignored here.
process.on('SIGHUP', process.env.PRANKPOSE_WEB_HANGUP_IGNORED === '1' ? () => {} : onStopSignal);

async function main() {
  const opts = parseDriverArgs(process.argv.slice(2));
  const args = opts.args.slice();
  const cwd = process.cwd();

  // The host files the program reads, at their own absolute paths.
  const hostPaths = new Set();
  for (const name of ['--input', '--scene', '--device-profile'])
    for (const {value} of optionValues(args, name)) hostPaths.add(path.resolve(cwd, value));
  for (const {value} of optionValues(args, '--assets')) for (const f of filesUnder(path.resolve(cwd, value))) hostPaths.add(f);
  for (const mount of opts.mounts) for (const f of filesUnder(mount)) hostPaths.add(f);
  // Regular files come with their bytes; a folder, a device or a pipe named where a file belongs
  // is made in the page as what it is (never read: a device may never end), so the program refuses
  // it as the desktop one does. Missing and unreadable ones are left out: the program says so.
  const hostFiles = [];
  const special = [];
  for (const file of hostPaths) {
    let stat;
    try {
      stat = fs.statSync(file);
    } catch {
      continue;
    }
    if (stat.isDirectory()) {
      special.push({path: file, kind: 'folder'});
      continue;
    }
    if (!stat.isFile()) {
      special.push({path: file, kind: 'device'});
      continue;
    }
    try {
      hostFiles.push({path: file, bytes: fs.readFileSync(file)});
    } catch {
      // unreadable: left out
    }
  }

  // What the program writes: the trace line by line, the rest when the run ends.
  const outputs = [];
  for (const {value} of optionValues(args, '--trace'))
    if (value !== '-') outputs.push({path: path.resolve(cwd, value), stream: true});
  for (const name of ['--screenshot', '--record'])
    for (const {value} of optionValues(args, name)) outputs.push({path: path.resolve(cwd, value), stream: false});
  for (const o of outputs) {
    o.folderExists = folderExists(o.path);
    o.writeError = o.stream ? deviceWriteError(o.path) : '';
    try {
      o.isFolder = fs.statSync(o.path).isDirectory();
    } catch {
      o.isFolder = false;
    }
  }

  // --data-dir: the profile inside it, the game's data folder copied out to it.
  const dataDirs = optionValues(args, '--data-dir');
  const dataDir = dataDirs.length ? path.resolve(cwd, dataDirs[dataDirs.length - 1].value) : null;
  let profile;
  let imported = {changed: [], removed: []};
  if (dataDir) {
    fs.mkdirSync(dataDir, {recursive: true});
    profile = path.join(dataDir, kProfileName);
    imported = dataFolderImport(dataDir);
    for (const at of dataDirs) setOption(args, at, kPageDataDir, '--data-dir');
  } else {
    profile = fs.mkdtempSync(path.join(os.tmpdir(), 'prankpose-browser-'));
  }
  fs.mkdirSync(profile, {recursive: true});
  await waitForProfile(profile);

  const timingFile = process.env.PRANKPOSE_WEB_TIMING;
  const served = timingFile ? [] : null;
  const server = await serve(path.resolve(opts.site), hostFiles, dataDir ? path.join(profile, 'port') : null, served);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const run = {
    args, cwd, program: opts.program, headless: true, timing: !!timingFile, env: opts.env, collect: opts.collect,
    files: hostFiles.map((f, i) => ({path: f.path, url: `${origin}/__host/${i}`})), special,
    outputs: outputs.map((o) => ({path: o.path, stream: o.stream, folderExists: o.folderExists,
                                  writeError: o.writeError, isFolder: o.isFolder})),
    dataFolder: dataDir ? {
      path: kPageDataDir,
      changed: imported.changed.map(({rel, bytes}) => ({rel, base64: bytes.toString('base64')})),
      removed: imported.removed,
    } : null,
  };

  const chromium = findChromium() || fail('no chromium found (install Debian\'s chromium, or set PRANKPOSE_CHROMIUM)');
  const browser = spawn(chromium, [...chromiumFlags(profile, windowSize(args)), 'about:blank'],
                        {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
  if (process.env.PRANKPOSE_WEB_BROWSER_PID_FILE) fs.writeFileSync(process.env.PRANKPOSE_WEB_BROWSER_PID_FILE, `${browser.pid}\n`);
  let browserLog = '';
  browser.stderr.on('data', (d) => {
    browserLog = (browserLog + d.toString()).slice(-4000);
  });
  let exitCode = null;
  const exported = [];
  const exportedFolders = [];
  const done = new Promise((resolve) => {
    browser.on('exit', () => {
      if (exitCode === null) {
        process.stderr.write('prankpose: the browser ended before the run did\n' + browserLog.split('\n').slice(-5).join('\n') + '\n');
        exitCode = 1;
      }
      resolve();
    });
  });
  // A browser that ends (or is killed) closes its pipe: that is the exit handler's to report.
  browser.stdio[3].on('error', () => {});
  browser.stdio[4].on('error', () => {});
  const devtools = new DevTools(browser.stdio[3], browser.stdio[4]);

  // An output the host cannot take (a full disk) fails the run, as the desktop binary's would.
  const hostWrite = (write, file) => {
    try {
      write();
    } catch (e) {
      process.stderr.write(`prankpose: ${file}: ${e.message}\n`);
      hostWriteFailed = true;
    }
  };
  let hostWriteFailed = false;

  // Each message of the page, in the order it sent them.
  const onMessage = (text) => {
    const m = JSON.parse(text);
    if (m.kind === 'hello') {
      pageReady = true;
      if (stop.requested) askPageToQuit();
    } else if (m.kind === 'stdout') process.stdout.write(m.text + '\n');
    else if (m.kind === 'stderr') process.stderr.write(m.text + '\n');
    else if (m.kind === 'truncate') hostWrite(() => fs.writeFileSync(m.path, ''), m.path);
    else if (m.kind === 'append') hostWrite(() => fs.appendFileSync(m.path, m.text), m.path);
    else if (m.kind === 'file') hostWrite(() => fs.writeFileSync(m.path, Buffer.from(m.base64, 'base64')), m.path);
    else if (m.kind === 'data') exported.push({rel: m.rel, bytes: Buffer.from(m.base64, 'base64')});
    else if (m.kind === 'data-folder') exportedFolders.push(m.rel);
    else if (m.kind === 'exit') {
      exitCode = m.code;
      if (timingFile) {
        // Sizes gzipped only now: compressing while serving would slow the downloads timed.
        const files = served.map((f) => ({path: f.path, bytes: f.content.length, gzipBytes: zlib.gzipSync(f.content).length}));
        const timing = {endedAtMs: m.endedAt, runtimeReadyAtMs: m.runtimeReadyAt, downloads: m.downloads, served: files};
        hostWrite(() => fs.writeFileSync(timingFile, JSON.stringify(timing)), timingFile);
      }
      if (dataDir && m.dataExported) dataFolderExport(dataDir, exported, exportedFolders);
      devtools.send('Browser.close').catch(() => {});
    }
  };
  devtools.on('Runtime.bindingCalled', (p) => {
    if (p.name === 'prankposeDriverSend') onMessage(p.payload);
  });
  // An error the page did not catch is a fault of the page or the program: the run fails with it,
  // as a program that crashes does.
  devtools.on('Runtime.exceptionThrown', (p) => {
    const d = p.exceptionDetails;
    process.stderr.write(`prankpose: page error: ${(d.exception && d.exception.description) || d.text}\n`);
    if (exitCode === null) exitCode = 1;
    devtools.send('Browser.close').catch(() => {});
  });
  devtools.on('Inspector.targetCrashed', () => {
    process.stderr.write('prankpose: the page crashed\n');
    exitCode = 1;
    devtools.send('Browser.close').catch(() => {});
  });

  // A stop reaches the page through prankposeQuit once the page has said hello (one that came
  // earlier waits for it); a page that does not end within a few seconds after, or a second
  // signal, closes the browser.
  let sessionId = null;
  let pageReady = false;
  let asked = false;
  const askPageToQuit = () => {
    if (asked) return;
    asked = true;
    devtools.send('Runtime.evaluate', {expression: 'window.prankposeQuit()'}, sessionId).catch(() => {});
    setTimeout(() => browser.kill('SIGTERM'), 5000).unref();
  };
  stop.deliver = () => {
    if (stop.requested) {
      browser.kill('SIGTERM');
      return;
    }
    stop.requested = true;
    if (pageReady) askPageToQuit();
  };

  try {
    const {targetId} = await devtools.send('Target.createTarget', {url: 'about:blank'});
    ({sessionId} = await devtools.send('Target.attachToTarget', {targetId, flatten: true}));
    await devtools.send('Runtime.addBinding', {name: 'prankposeDriverSend'}, sessionId);
    await devtools.send('Runtime.enable', {}, sessionId);
    await devtools.send('Page.enable', {}, sessionId);
    // The window's frame would take its share of the window's size: the page gets all of it.
    if (!args.includes('--headless')) {
      const [width, height] = windowSize(args);
      await devtools.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: 1, mobile: false}, sessionId);
    }
    // The run and prankposeQuit exist before the page's own scripts.
    const before = `window.prankposeRun = ${JSON.stringify(run)};
      window.prankposeQuit = () => { window.prankposeQuitRequested = true; };`;
    await devtools.send('Page.addScriptToEvaluateOnNewDocument', {source: before}, sessionId);
    await devtools.send('Page.navigate', {url: `${origin}/index.html`}, sessionId);
  } catch (e) {
    if (exitCode === null) {
      process.stderr.write(`prankpose: cannot drive the browser: ${e.message}\n`);
      exitCode = 1;
    }
    browser.kill('SIGKILL');
  }
  await done;
  server.close();
  if (!dataDir) fs.rmSync(profile, {recursive: true, force: true});
  process.exit(exitCode === null ? 1 : hostWriteFailed && exitCode === 0 ? 1 : exitCode);
}

main().catch((e) => fail(e.stack || String(e)));

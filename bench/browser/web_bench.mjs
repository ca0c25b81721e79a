// The browser build's benchmarks, each against a baseline measured in the same run, the two
// interleaved round by round (scripts/bench runs this after the desktop's benchmarks):
//
//   web_startup       navigation to the first drawn frame of the logo in headless Chromium on
//                     loopback, over the desktop binary's start to its first frame; the page's
//                     first frame should come within 1.0 s after at most 4 MiB (gzip) of files
//   web_frame_time    the chair stage posed and played in the page's canvas at 540x960
//                     (SwiftShader), the mean frame time over 1/30 s; goal at most 1.0
//   web_physics_step  the stage physics benchmark (bench/physics) in wasm under node over the same
//                     program built natively; goal at most 1.5
//   web_prefs_commit  printed by the page program bench_web_prefs_commit: the p95 of a frame's
//                     commit until durable over 1800 frames, over 4 ms; goal at most 1.0
//
//   node web_bench.mjs --native BUILD_RELEASE --web BUILD_WEB_RELEASE [NAME...]
//
// NAMEs (web_startup ...) run only those.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const driver = path.join(repoRoot, 'scripts/lib/web_run.mjs');
const assets = path.join(repoRoot, 'data');

const args = process.argv.slice(2);
const option = (name) => {
  const at = args.indexOf(name);
  if (at < 0 || at + 1 >= args.length) throw new Error(`web_bench: ${name} DIR is needed`);
  return path.resolve(args[at + 1]);
};
const nativeBuild = option('--native');
const webBuild = option('--web');
const site = path.join(webBuild, 'site');
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'prankpose-web-bench-'));

// Runs a program to its end: {code, out (stdout and stderr), seconds (wall)}.
function run(command, argv, env = {}) {
  return new Promise((resolve) => {
    const started = process.hrtime.bigint();
    const child = spawn(command, argv, {env: {...process.env, ...env}, stdio: ['ignore', 'pipe', 'pipe']});
    let out = '';
    child.stdout.on('data', (d) => (out += d));
    child.stderr.on('data', (d) => (out += d));
    child.on('close', (code) => resolve({code, out, seconds: Number(process.hrtime.bigint() - started) / 1e9}));
  });
}

async function mustRun(label, command, argv, env) {
  const r = await run(command, argv, env);
  if (r.code !== 0) throw new Error(`${label} failed (exit ${r.code}):\n${r.out.split('\n').slice(-15).join('\n')}`);
  return r;
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fixed = (v, digits = 3) => v.toFixed(digits);
const ratio = (name, value) => console.log(`ratio ${name} ${fixed(value)}`);

// [web_startup] The driver's timing file says when the page's first frame ended (ms after the
// navigation began) and what it had downloaded by then; the desktop's first frame ends its run.
async function startup() {
  const web = [], desktop = [];
  let served = [];
  for (let round = 0; round < 5; ++round) {
    const timing = path.join(scratch, `startup-${round}.json`);
    await mustRun('the page\'s first frame', 'node', [driver, '--site', site, '--', '--frames', '1'],
                  {PRANKPOSE_WEB_TIMING: timing});
    const t = JSON.parse(fs.readFileSync(timing, 'utf8'));
    web.push(t.endedAtMs / 1e3);
    served = t.served;
    const d = await mustRun('the desktop\'s first frame', path.join(nativeBuild, 'app/prankpose'),
                            ['--headless', '--frames', '1', '--assets', assets, '--data-dir', path.join(scratch, `desktop-${round}`)]);
    desktop.push(d.seconds);
  }
  const bytes = served.reduce((sum, f) => sum + f.bytes, 0), gzip = served.reduce((sum, f) => sum + f.gzipBytes, 0);
  const mib = (n) => fixed(n / 1048576, 2);
  console.log(`# web_startup: the page's first frame ${fixed(median(web) * 1e3, 0)} ms after navigation (goal 1000 ms); ` +
              `the desktop's ${fixed(median(desktop) * 1e3, 0)} ms`);
  console.log(`# web_startup: downloaded before it: ${served.length} files, ${mib(bytes)} MiB, ${mib(gzip)} MiB gzipped (goal 4 MiB)`);
  for (const f of served) console.log(`#   ${f.path}: ${mib(f.bytes)} MiB, ${mib(f.gzipBytes)} MiB gzipped`);
  ratio('web_startup', median(web) / median(desktop));
}

// [web_frame_time] As bench_window_fps on the desktop: the stage is started and two limbs are
// dragged onto their targets, then the frames that follow are timed by the game's own clock.
const kPosedFrame = 260;
const kTimedFrames = 240;
const kPoseScript = {events: [
  {frame: 130, event: 'tap', target: 'button:start'},
  {frame: 155, event: 'drag', from: 'knob:2', to: 'target:0', frames: 40},
  {frame: 205, event: 'drag', from: 'knob:4', to: 'target:1', frames: 40}]};

async function frameTime() {
  const pose = path.join(scratch, 'pose.json');
  fs.writeFileSync(pose, JSON.stringify(kPoseScript));
  const record = path.join(scratch, 'record.json');
  const r = await mustRun('the windowed page', 'node', [driver, '--site', site, '--', '--screen', '540x960', '--stage', '1', '--consent', 'no',
    '--input', pose, '--record', record, '--frames', String(kPosedFrame + kTimedFrames), '--log-level', 'info',
    '--data-dir', path.join(scratch, 'frame-time')]);
  const deltas = JSON.parse(fs.readFileSync(record, 'utf8')).deltas || [];
  if (deltas.length < kPosedFrame + kTimedFrames) throw new Error('web_frame_time: no frame times recorded');
  const timed = deltas.slice(kPosedFrame);
  const mean = timed.reduce((a, b) => a + b, 0) / timed.length;
  const renderer = (/Rendering on (.*)/.exec(r.out) || [])[1] || '?';
  console.log(`# web_frame_time: ${renderer}`);
  console.log(`# web_frame_time: ${fixed(1 / mean, 1)} frames a second (mean ${fixed(mean * 1e3, 1)} ms, ` +
              `slowest ${fixed(Math.max(...timed) * 1e3, 1)} ms, ${timed.length} frames)`);
  ratio('web_frame_time', mean * 30);
}

// [web_physics_step] The same program twice; its "ours" rounds are the server's own time, its
// baseline rounds raw Bullet's, printed for the record: how much of the ratio is Bullet's own.
function physicsMs(out) {
  const sum = {ours: 0, raw: 0};
  let found = 0;
  for (const m of out.matchAll(/^# physics_step_x\d+: ours ([0-9.]+) ms, baseline ([0-9.]+) ms/gm)) {
    sum.ours += Number(m[1]);
    sum.raw += Number(m[2]);
    ++found;
  }
  if (found !== 2) throw new Error(`web_physics_step: unexpected output:\n${out}`);
  return sum;
}

async function physics() {
  const native = [], wasm = [];
  for (let round = 0; round < 3; ++round) {
    native.push(physicsMs((await mustRun('native physics', path.join(nativeBuild, 'bench/physics/bench_physics_step'), [])).out));
    wasm.push(physicsMs((await mustRun('wasm physics', 'node',
                                       ['--no-experimental-fetch', path.join(webBuild, 'bench/physics/bench_physics_step.js')])).out));
  }
  const ms = (runs, side) => median(runs.map((r) => r[side]));
  console.log(`# web_physics_step: a stage and ten stages of 5,000 steps: wasm ${fixed(ms(wasm, 'ours'), 1)} ms, ` +
              `native ${fixed(ms(native, 'ours'), 1)} ms; raw Bullet alone: wasm ${fixed(ms(wasm, 'raw'), 1)} ms, ` +
              `native ${fixed(ms(native, 'raw'), 1)} ms (${fixed(ms(wasm, 'raw') / ms(native, 'raw'))})`);
  ratio('web_physics_step', ms(wasm, 'ours') / ms(native, 'ours'));
}

async function prefsCommit() {
  const r = await mustRun('the store in a page', 'node',
                          [driver, '--site', path.join(webBuild, 'browser-bench'), '--program', 'bench_web_prefs_commit.js', '--']);
  process.stdout.write(r.out.split('\n').filter((l) => l.startsWith('#') || l.startsWith('ratio ')).join('\n') + '\n');
}

const steps = {web_startup: startup, web_frame_time: frameTime, web_physics_step: physics, web_prefs_commit: prefsCommit};
const picked = args.filter((a, i) => !a.startsWith('--') && !(i > 0 && args[i - 1].startsWith('--')));
try {
  for (const name of picked.length ? picked : Object.keys(steps)) {
    if (!steps[name]) throw new Error(`web_bench: no benchmark ${name} (${Object.keys(steps).join(', ')})`);
    await steps[name]();
  }
} catch (e) {
  console.error(e.message);
  process.exitCode = 1;
} finally {
  fs.rmSync(scratch, {recursive: true, force: true});
}

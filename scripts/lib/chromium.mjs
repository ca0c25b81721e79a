// Debian's headless Chromium driven over DevTools on a pipe, for the headless driver of the browser
// build (web_run.mjs) and the tests that visit the page as a player would: no npm package and no
// open port. Start the browser with chromiumFlags(profile, size) and
// stdio [..., 'pipe', 'pipe'] (fds 3 and 4), then new DevTools(stdio[3], stdio[4]).
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

/// The browser to run: PRANKPOSE_CHROMIUM, else the first of Debian's and others' names on PATH;
/// null when there is none.
export function findChromium() {
  const given = process.env.PRANKPOSE_CHROMIUM;
  if (given) return given;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {
      // next
    }
  }
  return null;
}

// DevTools over a pipe (the browser's fds 3 and 4): messages are JSON, each ended by a NUL byte.
export class DevTools {
  constructor(toBrowser, fromBrowser) {
    this.toBrowser = toBrowser;
    this.nextId = 1;
    this.pending = new Map();
    this.handlers = new Map();
    let buffer = Buffer.alloc(0);
    fromBrowser.on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      for (let end = buffer.indexOf(0); end >= 0; end = buffer.indexOf(0)) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        this.dispatch(message);
      }
    });
  }

  dispatch(message) {
    if (message.id && this.pending.has(message.id)) {
      const {resolve, reject, method} = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    const handler = this.handlers.get(message.method);
    if (handler) handler(message.params, message.sessionId);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, {resolve, reject, method});
      this.toBrowser.write(JSON.stringify(message) + '\0');
    });
  }

  on(method, handler) {
    this.handlers.set(method, handler);
  }
}

export function chromiumFlags(profile, [width, height]) {
  const flags = [
    '--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
    // The closed network refuses Chromium's own connections, and they would make runs differ.
    '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--disable-default-apps', '--disable-extensions', '--mute-audio',
    // WebGL 2 on SwiftShader where no GPU is: the same pixels on every machine.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    // A page in the background is not slowed down: headless runs go as fast as they can.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows', '--autoplay-policy=no-user-gesture-required',
    `--window-size=${width},${height}`,
  ];
  // Chromium's sandbox refuses to start as root; users are not root, so only then is it off.
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  return flags;
}

// A profile still held by a browser that is going away (a killed driver's) is waited for, or the
// new browser would hand its page to the old one and end at once.
export async function waitForProfile(profile) {
  const lock = path.join(profile, 'SingletonLock');
  for (let i = 0; i < 100; ++i) {
    let target;
    try {
      target = fs.readlinkSync(lock);
    } catch {
      return;
    }
    const pid = Number(String(target).split('-').pop());
    try {
      process.kill(pid, 0);
    } catch {
      fs.rmSync(lock, {force: true});
      return;
    }
    await new Promise((r) => setTimeout(r, 100));
  }
}

/// Removes a profile folder once its browser has gone: the browser's helper processes may still
/// write into it for a moment, so it is tried again for a few seconds, then left to the system.
export async function removeProfile(profile) {
  for (let i = 0; i < 20; ++i) {
    try {
      fs.rmSync(profile, {recursive: true, force: true});
      return;
    } catch {
      await new Promise((r) => setTimeout(r, 200));
    }
  }
}

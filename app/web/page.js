// The page around the game's WebAssembly program (and around the browser build's test programs):
// it checks for WebGL 2, turns the page's options into the program's command line, shows a
// progress bar while the packaged data downloads, keeps the data folder in IndexedDB, and hands
// the program's output to whoever drives the page.
//
// Options come from the address (?stage=2&seed=1&trace=console&screen=540x960, the same names as
// the command line's flags) or, when a headless driver runs the page, from window.prankposeRun:
//   {args: [...], cwd: "/host/dir", files: [{path, url}], outputs: [{path, stream}], program}
// The driver hears the page through window.prankposeDriverSend(json) (a DevTools binding).
'use strict';

(function () {
  const run = window.prankposeRun || null;
  const send = run && typeof window.prankposeDriverSend === 'function'
    ? (message) => window.prankposeDriverSend(JSON.stringify(message))
    : null;
  const query = new URLSearchParams(window.location.search);
  const program = (run && run.program) || query.get('program') || 'prankpose.js';
  // The folder the game keeps its store, caches and analytics in (emscripten's home for its user).
  const persistentFolder = '/home/web_user';

  const status = document.getElementById('status');
  const bar = document.getElementById('progress');
  const canvas = document.getElementById('canvas');

  function show(text, isError) {
    status.textContent = text;
    status.hidden = !text;
    status.classList.toggle('error', !!isError);
    if (send && isError) send({kind: 'stderr', text: text});
  }

  // Flags without a value; every other option takes one.
  const kFlags = new Set(['headless', 'autoplay', 'help', 'version']);

  // ?name=value&flag -> ["--name", "value", "--flag"]; trace=console writes the trace to the console.
  function argumentsFromQuery() {
    const args = [];
    for (const [name, value] of query) {
      if (name === 'program') continue;
      if (kFlags.has(name)) {
        if (value === '' || value === '1' || value === 'true') args.push('--' + name);
        continue;
      }
      args.push('--' + name, name === 'trace' && value === 'console' ? '-' : value);
    }
    return args;
  }

  function hasWebGl2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  if (send) send({kind: 'hello'});

  // The program's downloads start now, beside the WebGL 2 check below (whose first context
  // starts the browser's GPU process and takes a few hundred milliseconds on software GL); the
  // program's loader then takes them from the browser instead of asking again. The packaged data
  // is the game's alone.
  function preload(file) {
    const link = document.createElement('link');
    link.rel = 'preload';
    link.as = 'fetch';
    link.crossOrigin = 'anonymous';
    link.href = file;
    document.head.appendChild(link);
  }
  preload(program.replace(/\.js$/, '.wasm'));
  if (program === 'prankpose.js') preload('prankpose.data');

  if (!hasWebGl2()) {
    show('Prank Pose needs WebGL 2, which this browser does not offer (or has switched off). ' +
         'Try a current Chrome, Firefox, Safari or Edge.', true);
    if (send) send({kind: 'exit', code: 1});
    return;
  }

  // [driver] The host's files, written into the page's file system at their own paths before the
  // program starts, and the output files the driver collects when it ends.
  function mountHostFiles(done) {
    if (!run) return done();
    for (const entry of run.special || []) {
      if (entry.kind === 'folder') {
        FS.mkdirTree(entry.path);
        continue;
      }
      FS.mkdirTree(entry.path.substring(0, entry.path.lastIndexOf('/')) || '/');
      try {
        FS.mkdev(entry.path, 0o666, FS.makedev(1, 3));  // like /dev/null: not a regular file
      } catch (e) {
        // the page has one there already (/dev/zero, say)
      }
    }
    let left = run.files.length;
    if (!left) return done();
    for (const file of run.files) {
      fetch(file.url).then((r) => {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.arrayBuffer();
      }).then((bytes) => {
        FS.mkdirTree(file.path.substring(0, file.path.lastIndexOf('/')) || '/');
        FS.writeFile(file.path, new Uint8Array(bytes));
        if (--left === 0) done();
      }, (error) => {
        show('cannot load ' + file.path + ' from the driver: ' + error.message, true);
        send({kind: 'exit', code: 1});
      });
    }
  }

  // The program's errno numbers (WASI's) of the write failures a host device gives.
  const kErrnos = {EACCES: 2, EDQUOT: 19, EFBIG: 22, EIO: 29, ENOSPC: 51, EPERM: 63, EROFS: 69};

  // A streamed output (the trace) is a device at its path: each line goes to the driver as it is
  // written, so a browser killed mid-run leaves the lines it wrote, as a killed program does.
  function makeStreamDevice(path, writeError) {
    const bytes = [];
    const flush = () => {
      if (!bytes.length) return;
      send({kind: 'append', path: path, text: new TextDecoder().decode(new Uint8Array(bytes.splice(0)))});
    };
    const device = FS.makedev(70 + makeStreamDevice.count++, 0);
    FS.registerDevice(device, {
      open: (stream) => {
        stream.seekable = false;
        send({kind: 'truncate', path: path});
      },
      close: flush,
      read: () => 0,
      write: (stream, buffer, offset, length) => {
        if (writeError) throw new FS.ErrnoError(kErrnos[writeError] || kErrnos.EIO);
        for (let i = 0; i < length; ++i) {
          const c = buffer[offset + i];
          bytes.push(c);
          if (c === 10) flush();
        }
        return length;
      },
    });
    FS.mkdev(path, 0o666, device);
  }
  makeStreamDevice.count = 0;

  function prepareOutputs() {
    for (const folder of run.collect || []) FS.mkdirTree(folder);
    for (const output of run.outputs) {
      const folder = output.path.substring(0, output.path.lastIndexOf('/')) || '/';
      // The folder exists in the page when it exists on the host, so a missing one fails the same.
      if (output.folderExists) FS.mkdirTree(folder);
      // A name the host has taken with a folder is taken in the page too.
      if (output.isFolder) FS.mkdirTree(output.path);
      else if (output.stream && output.folderExists) makeStreamDevice(output.path, output.writeError);
    }
  }

  // Every file under `folder` in the page, as {rel, bytes}; its folders' rel paths go to `folders`.
  function filesUnder(folder, folders = []) {
    const found = [];
    const walk = (dir, rel) => {
      let names = [];
      try {
        names = FS.readdir(dir);
      } catch (e) {
        return;
      }
      for (const name of names) {
        if (name === '.' || name === '..') continue;
        const full = dir + '/' + name;
        const stat = FS.stat(full);
        if (FS.isDir(stat.mode)) {
          folders.push(rel + name);
          walk(full, rel + name + '/');
        }
        else if (FS.isFile(stat.mode)) found.push({rel: rel + name, bytes: FS.readFile(full)});
      }
    };
    walk(folder, '');
    return found;
  }

  function collectOutputs() {
    for (const folder of run.collect || [])
      for (const file of filesUnder(folder)) send({kind: 'file', path: folder + '/' + file.rel, base64: base64(file.bytes)});
    for (const output of run.outputs) {
      if (output.stream || output.isFolder) continue;
      let data = null;
      try {
        data = FS.readFile(output.path);
      } catch (e) {
        continue;  // the program did not write it, so the driver does not either
      }
      send({kind: 'file', path: output.path, base64: base64(data)});
    }
  }

  // [driver] The data folder a driver keeps beside the browser profile: what changed there since
  // the last run comes in before the program starts, and all of it goes back when it ends.
  function importDataFolder() {
    const folder = run && run.dataFolder;
    if (!folder) return;
    for (const file of folder.changed) {
      const target = folder.path + '/' + file.rel;
      FS.mkdirTree(target.substring(0, target.lastIndexOf('/')));
      FS.writeFile(target, Uint8Array.from(atob(file.base64), (c) => c.charCodeAt(0)));
    }
    for (const rel of folder.removed) {
      try {
        FS.unlink(folder.path + '/' + rel);
      } catch (e) {
        // gone already
      }
    }
  }

  function exportDataFolder() {
    const folder = run && run.dataFolder;
    if (!folder) return false;
    // Folders too, empty ones included: the game's folders are there on the host as on the desktop.
    const folders = [];
    for (const file of filesUnder(folder.path, folders)) send({kind: 'data', rel: file.rel, base64: base64(file.bytes)});
    for (const rel of folders) send({kind: 'data-folder', rel: rel});
    return true;
  }

  function base64(data) {
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(text);
  }

  // [persistence] The data folder lives in IndexedDB: read before the program starts, written back
  // every few seconds, when the page is hidden and when the program ends. (The preference store
  // keeps its own IndexedDB database, committed every frame.)
  let syncing = false;
  function persist(then) {
    if (syncing || !FS.filesystems.IDBFS) return then && then();
    syncing = true;
    FS.syncfs(false, () => {
      syncing = false;
      if (then) then();
    });
  }

  function mountPersistent(then) {
    FS.mkdirTree(persistentFolder);
    FS.mount(FS.filesystems.IDBFS, {}, persistentFolder);
    FS.syncfs(true, (error) => {
      // Storage refused (private mode, no quota): the game runs on and says so itself.
      if (error) Module.prankposeStorageError = String(error);
      then();
    });
    setInterval(() => persist(), 2000);
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') persist();
    });
  }

  let finished = false;
  let runtimeReadyAt = 0;
  function finish(code) {
    if (finished) return;
    finished = true;
    const endedAt = performance.now();
    persist(() => {
      if (send) {
        collectOutputs();
        // A driver timing the run (the benchmarks) hears when each download began and ended.
        const downloads = run.timing ? performance.getEntriesByType('resource').map(
            (e) => ({name: e.name.replace(/^.*\//, ''), startMs: e.startTime, endMs: e.responseEnd})) : undefined;
        send({kind: 'exit', code: code, dataExported: exportDataFolder(), endedAt: endedAt, downloads: downloads,
              runtimeReadyAt: runtimeReadyAt});
      } else if (code !== 0) {
        show('The game ended (code ' + code + '). Reload the page to play again.', true);
      } else {
        leave();
      }
    });
  }

  // What ends the run as the window's close button does (a driver sets it up before this page).
  if (!window.prankposeQuit) {
    window.prankposeQuit = () => {
      window.prankposeQuitRequested = true;
    };
  }

  // The exit dialog's YES: a page has no window to close, so the game ends as it does on a phone
  // (saved, the store flushed) and the page says goodbye with a way back in. The history entry
  // the game kept for the back button is taken off, so the next back leaves the site as usual.
  function leave() {
    canvas.hidden = true;
    const page = Module.prankposePage;
    if (page) page.leaving = true;
    if (history.state && history.state.prankposeBack) history.back();
    status.textContent = 'Thanks for playing Prank Pose! ';
    const again = document.createElement('button');
    again.textContent = 'Play again';
    again.onclick = () => window.location.reload();
    status.appendChild(again);
    status.hidden = false;
    status.style.pointerEvents = 'auto';
  }

  // Says once, in the page, that this browser keeps no progress (private mode, no quota).
  function warnIfNotKept() {
    const prefs = Module.prankposePrefs;
    const why = (prefs && prefs.error) || Module.prankposeStorageError;
    if (!why || send) return;
    const notice = document.getElementById('notice');
    notice.textContent = 'Your progress will not be kept in this browser (' + why + ').';
    notice.hidden = false;
    setTimeout(() => {
      notice.hidden = true;
    }, 8000);
  }

  const args = run ? run.args : argumentsFromQuery();
  window.Module = {
    canvas: canvas,
    arguments: args,
    print: (text) => (send ? send({kind: 'stdout', text: text}) : console.log(text)),
    printErr: (text) => (send ? send({kind: 'stderr', text: text}) : console.warn(text)),
    // emscripten reports the packaged data's download as "Downloading data... (12/34)".
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) {
        bar.hidden = false;
        bar.value = Number(m[1]);
        bar.max = Number(m[2]);
        show('Loading\u2026');
      } else if (!text) {
        bar.hidden = true;
        show('');
      }
    },
    preRun: [function () {
      Module.addRunDependency('prankpose-files');
      mountPersistent(() => {
        if (!run) return Module.removeRunDependency('prankpose-files');
        Object.assign(ENV, run.env || {});
        importDataFolder();
        FS.mkdirTree(run.cwd);
        FS.chdir(run.cwd);
        mountHostFiles(() => {
          prepareOutputs();
          Module.removeRunDependency('prankpose-files');
        });
      });
    }],
    onRuntimeInitialized: () => {
      runtimeReadyAt = performance.now();
      warnIfNotKept();
    },
    onExit: finish,
    onAbort: (what) => {
      show('The game stopped: ' + what, true);
      if (send) send({kind: 'exit', code: 1});
      finished = true;
    },
  };
  if (run && run.headless) document.documentElement.classList.add('headless');

  function loadProgram() {
    const script = document.createElement('script');
    script.src = program;
    script.onerror = () => {
      show('cannot load ' + program, true);
      if (send) send({kind: 'exit', code: 1});
    };
    document.body.appendChild(script);
  }

  // [offline] The game's own files are kept by a service worker (sw.js), on the game's page only.
  // A newer version that waits for its turn takes over before anything is loaded, and the page
  // starts again under it: the program's files always come from one version.
  const offline = !run && program === 'prankpose.js' && 'serviceWorker' in navigator && window.isSecureContext;
  if (!offline) {
    loadProgram();
  } else {
    navigator.serviceWorker.register('sw.js').then((registration) => {
      if (registration.waiting && navigator.serviceWorker.controller) {
        navigator.serviceWorker.addEventListener('controllerchange', () => window.location.reload(), {once: true});
        registration.waiting.postMessage('take-over');
        return;
      }
      loadProgram();
    }, (error) => {
      console.warn('no offline copy: ' + error.message);
      loadProgram();
    });
  }
})();

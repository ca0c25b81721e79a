// Linked before the browser build's program (--pre-js): reads the preference store out of
// IndexedDB before main() runs, since the store opens synchronously and IndexedDB answers later.
// Database "prankpose", object store "prefs": keys are the preference keys (each byte one
// character, so any key survives), values [kind, value] with kind 0 int, 1 float, 2 string (its
// bytes as a Uint8Array, NUL and all). The rows wait in Module.prankposePrefs for the store.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  const prefs = {db: null, rows: [], error: '', pending: null, failure: ''};
  Module.prankposePrefs = prefs;
  if (typeof indexedDB === 'undefined') {
    prefs.error = 'this browser keeps no IndexedDB';
    return;
  }
  addRunDependency('prankpose-prefs');
  const done = (error) => {
    if (error) prefs.error = error;
    removeRunDependency('prankpose-prefs');
  };
  let request;
  try {
    request = indexedDB.open('prankpose', 1);
  } catch (e) {
    return done('storage is refused (' + e.name + ')');
  }
  request.onupgradeneeded = () => request.result.createObjectStore('prefs');
  request.onblocked = () => done('the store is held by another tab of an older version');
  request.onerror = () => done('storage is refused (' + (request.error ? request.error.name : 'unknown') + ')');
  request.onsuccess = () => {
    const db = request.result;
    const read = db.transaction('prefs', 'readonly').objectStore('prefs').openCursor();
    read.onerror = () => done('the store cannot be read (' + (read.error ? read.error.name : 'unknown') + ')');
    read.onsuccess = () => {
      const cursor = read.result;
      if (!cursor) {
        prefs.db = db;
        return done('');
      }
      prefs.rows.push([cursor.key, cursor.value[0], cursor.value[1]]);
      cursor.continue();
    };
  };
});

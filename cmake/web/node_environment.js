// Linked before the unit tests of the browser build, which run under node: their settings
// (TMPDIR, HOME ...) come from the environment, which emscripten would otherwise fill with its
// own fixed values.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  for (const name in process.env) ENV[name] = process.env[name];
});

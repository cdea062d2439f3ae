// The page's side of the game (runs before the program starts): the data folder kept in
// IndexedDB, the page's lifecycle handed to the game, and a status hook for tools.
Module.velmora = {
  syncs: 0,        // copies of the data folder to IndexedDB finished
  syncErrors: 0,
  syncing: false,
  syncAgain: false,
  ready: false,    // the data folder is read back and the game started

  // Reads the saved data folder back from IndexedDB, then starts the game.
  mount: function (dir) {
    FS.mkdir(dir);
    FS.mount(IDBFS, {}, dir);
    FS.syncfs(true, function (err) {
      if (err) console.warn('velmora: the saved data could not be read back: ' + err);
      Module._velmora_data_ready();
      Module.velmora.ready = true;
    });
  },

  // Copies the data folder to IndexedDB. One copy runs at a time; a request made while one
  // runs starts another when it ends, so the last save is always copied.
  sync: function () {
    var v = Module.velmora;
    if (v.syncing) {
      v.syncAgain = true;
      return;
    }
    v.syncing = true;
    FS.syncfs(false, function (err) {
      v.syncing = false;
      if (err) {
        v.syncErrors++;
        console.warn('velmora: saving to the browser failed: ' + err);
      } else {
        v.syncs++;
      }
      if (v.syncAgain) {
        v.syncAgain = false;
        v.sync();
      }
    });
  },

  // The game's state as JSON (see velmora_status in the program), with the copies made.
  status: function () {
    var s = JSON.parse(UTF8ToString(Module._velmora_status()));
    s.syncs = Module.velmora.syncs;
    s.syncing = Module.velmora.syncing;
    return s;
  },

  // The game refused to start (a bad flag in the address, no WebGL 2): the page says so.
  // Where a finger would press the shown button of that name, in the page's CSS pixels
  // from the top-left (what touch events use); null when none is shown.
  find: function (name) {
    var len = lengthBytesUTF8(name) + 1, buf = _malloc(len);
    stringToUTF8(name, buf, len);
    var at = JSON.parse(UTF8ToString(Module._velmora_find(buf)));
    _free(buf);
    if (!at) return null;
    var c = Module.canvas, sx = c.clientWidth / c.width, sy = c.clientHeight / c.height;
    return {x: at.x * sx, y: (c.height - at.y) * sy};
  },

  failed: function (status) {
    var loading = document.getElementById('loading');
    if (loading) loading.style.display = 'flex';
    if (Module.setStatus) Module.setStatus('The game could not start (' + status + '). See the console.');
  },
};

// A phone ends a hidden page without warning, and the end-of-program save never runs in a
// browser: the game pauses and saves whenever the page is hidden or closed.
addEventListener('pagehide', function () {
  if (Module.velmora.ready) Module._velmora_page_hidden(1);
});
document.addEventListener('visibilitychange', function () {
  if (Module.velmora.ready) Module._velmora_page_hidden(document.visibilityState === 'hidden' ? 1 : 0);
});

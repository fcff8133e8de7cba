// The page around the program (pixtor.html): the user's directory in the browser's storage, the
// bar's "Open files…" and "Download…", files dropped onto the page, and the line that says the
// program has ended. Runs before the program's own script code, in its scope.

var PxPage = {
  userDir: '/home/pixtor',
  dirty: false,
  syncing: false,
  syncTimer: 0,
  syncs: 0,

  status: function(text) {
    var line = document.getElementById('pixtor-status');
    if (line) line.textContent = text;
  },

  // The directory is written to the browser's storage a moment after the last change, one
  // save at a time.
  changed: function() {
    PxPage.dirty = true;
    clearTimeout(PxPage.syncTimer);
    PxPage.syncTimer = setTimeout(PxPage.sync, 100);
  },
  sync: function() {
    if (PxPage.syncing || !PxPage.dirty) return;
    PxPage.dirty = false;
    PxPage.syncing = true;
    FS.syncfs(false, function(error) {
      PxPage.syncing = false;
      ++PxPage.syncs;
      if (error) PxPage.status('Could not save the files in the browser\'s storage: ' + error);
      if (PxPage.dirty) PxPage.sync();
    });
  },
  inUserDir: function(path) {
    return typeof path === 'string' && path.indexOf(PxPage.userDir + '/') === 0;
  },
  // Every change of the directory ends in one of these: a written file is closed, a save's
  // temporary file is renamed over its target, a file is removed.
  watch: function() {
    var close = FS.close;
    FS.close = function(stream) {
      var result = close.apply(this, arguments);
      if ((stream.flags & 3) !== 0 && PxPage.inUserDir(stream.path)) PxPage.changed();
      return result;
    };
    ['rename', 'unlink', 'rmdir', 'mkdir', 'truncate'].forEach(function(name) {
      var original = FS[name];
      FS[name] = function(path) {
        var result = original.apply(this, arguments);
        var full = typeof path === 'string' && path.charAt(0) !== '/' ? FS.cwd() + '/' + path
                                                                        : path;
        if (PxPage.inUserDir(full)) PxPage.changed();
        return result;
      };
    });
  },

  // A file from the computer into the directory, under its own name.
  copyIn: function(files) {
    var list = Array.prototype.slice.call(files);
    if (list.length === 0) return;
    Promise.all(list.map(function(file) {
      return file.arrayBuffer().then(function(buffer) {
        var name = file.name.replace(/[\/\\]/g, '_');
        FS.writeFile(PxPage.userDir + '/' + name, new Uint8Array(buffer));
        return name;
      });
    })).then(function(names) {
      PxPage.changed();
      PxPage.status('Copied into ' + PxPage.userDir + '/: ' + names.join(', '));
      PxPage.focusScreen();
    });
  },

  // The keys go to the program again after a button of the bar was used.
  focusScreen: function() {
    var screen = document.getElementById('pixtor-screen');
    if (screen) screen.focus();
  },

  // The regular files of the directory, by name.
  files: function() {
    return FS.readdir(PxPage.userDir).filter(function(name) {
      if (name === '.' || name === '..') return false;
      return FS.isFile(FS.stat(PxPage.userDir + '/' + name).mode);
    }).sort();
  },
  download: function(name) {
    var bytes = FS.readFile(PxPage.userDir + '/' + name);
    var url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 1000);
  },
  showDownloads: function() {
    var panel = document.getElementById('pixtor-downloads');
    if (panel.style.display === 'block') {
      panel.style.display = 'none';
      return;
    }
    panel.textContent = '';
    var names = PxPage.files();
    if (names.length === 0) panel.textContent = 'No files yet.';
    names.forEach(function(name) {
      var button = document.createElement('button');
      button.textContent = name;
      button.onclick = function() {
        PxPage.download(name);
        panel.style.display = 'none';
        PxPage.focusScreen();
      };
      panel.appendChild(button);
    });
    panel.style.display = 'block';
  },

  wireBar: function() {
    var input = document.getElementById('pixtor-open-input');
    document.getElementById('pixtor-open').onclick = function() { input.click(); };
    input.onchange = function() {
      PxPage.copyIn(input.files);
      input.value = '';
    };
    document.getElementById('pixtor-download').onclick = PxPage.showDownloads;
    document.addEventListener('dragover', function(e) { e.preventDefault(); });
    document.addEventListener('drop', function(e) {
      e.preventDefault();
      if (e.dataTransfer) PxPage.copyIn(e.dataTransfer.files);
    });
  },
};

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  FS.mkdir(PxPage.userDir);
  FS.mount(IDBFS, {}, PxPage.userDir);
  addRunDependency('pixtor-user-dir');
  FS.syncfs(true, function(error) {
    if (error) PxPage.status('The browser\'s storage could not be read: ' + error);
    PxPage.watch();
    PxPage.wireBar();
    removeRunDependency('pixtor-user-dir');
  });
});
Module['pxOnLine'] = function(text) { PxPage.status(text); };
Module['pxEnded'] = function(code) {
  PxPage.changed();
  PxPage.sync();
  PxPage.status('Pixtor has ended' + (code === 0 ? '' : ' (exit code ' + code + ')') +
                '. Reload the page to start it again; your files stay in this browser.');
  document.body.classList.add('pixtor-ended');
};
// For the page's tests: true once every change of the directory is in the browser's storage.
Module['pxStorageSettled'] = function() {
  return !PxPage.dirty && !PxPage.syncing;
};
Module['pxSyncs'] = function() { return PxPage.syncs; };

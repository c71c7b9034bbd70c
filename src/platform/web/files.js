// The user's files in the page. They live in the browser's store
// (IndexedDB), one entry a file, shared by every tab of the page: each tab
// writes and deletes only the files it changes, so tabs never undo each
// other's work, and tells the others, which then list the store again. Of
// two tabs writing one name, the last complete write is what stays.
//
// The program's current directory is a plain in-memory directory: a stored
// file is copied there only when the program opens it (fetch), and a file
// the program finishes writing (every write ends in a rename over its
// target) is put in the store, offered as a download at once and listed.
var files = (function () {
  const dir = '/home/web_user/sagix';  // the program's current directory
  const app = '/app';                  // "beside the executable": the shipped files
  const largest_file = 64 * 1024 * 1024;
  const largest_store = 256 * 1024 * 1024;
  const longest_name = 255;            // bytes: what the program's name field takes
  const old_store = dir;               // where earlier versions of the page kept every file

  const list = document.getElementById('files');
  const note = document.getElementById('note');

  let db = null;
  let entries = new Map();  // name -> {size, from}: the store's files as last listed
  const copied = new Set(); // names in the directory that are copies of stored files
  let work = Promise.resolve();  // this tab's changes to the store, in order
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('sagix-files') : null;

  function say(text) {
    note.textContent = text;
  }

  function base_name(name) {
    return name.split(/[\\/]/).pop();
  }

  function in_dir(path) {
    return PATH.dirname(PATH_FS.resolve(path)) === dir;
  }

  // The program's writer puts a file in place by renaming its temporary
  // file, "." NAME temp_suffix (page_tables.js), over it.
  const temp_name = new RegExp(
      '^\\..*' + temp_suffix.replace(/\./g, '\\.').replace(/X/g, '[A-Za-z0-9]') + '$');

  // A name the program can type: printable ASCII, every other character
  // made a '_'.
  function typable(name) {
    return Array.from(name.normalize('NFC'), ch => {
      const c = ch.codePointAt(0);
      return c >= 32 && c < 127 ? ch : '_';
    }).join('');
  }

  // --- the store ---

  function done(request) {
    return new Promise((ok, fail) => {
      request.onsuccess = () => ok(request.result);
      request.onerror = () => fail(request.error);
    });
  }

  function finished(tx) {
    return new Promise((ok, fail) => {
      tx.oncomplete = () => ok();
      tx.onabort = () => fail(tx.error);
    });
  }

  function open_store() {
    const asked = indexedDB.open('sagix-files', 1);
    let fresh = false;
    asked.onupgradeneeded = () => {
      fresh = true;
      asked.result.createObjectStore('entries');
      asked.result.createObjectStore('data');
    };
    return done(asked).then(opened => {
      db = opened;
      // Another version of the page in a newer tab asks for the store.
      db.onversionchange = () => db.close();
      if (fresh) return take_old_files();
    });
  }

  // Earlier versions of the page kept the whole directory in a store of
  // their own: its files move into this one, once.
  async function take_old_files() {
    if (!indexedDB.databases) return;
    if (!(await indexedDB.databases()).some(d => d.name === old_store)) return;
    const old = await done(indexedDB.open(old_store));
    if (!old.objectStoreNames.contains('FILE_DATA')) {
      old.close();
      return;
    }
    const from = old.transaction('FILE_DATA').objectStore('FILE_DATA');
    const [keys, values] = await Promise.all([done(from.getAllKeys()), done(from.getAll())]);
    old.close();
    const tx = db.transaction(['entries', 'data'], 'readwrite');
    keys.forEach((path, k) => {
      const contents = values[k].contents;
      if (PATH.dirname(path) !== dir || !contents || !FS.isFile(values[k].mode)) return;
      const name = PATH.basename(path);
      tx.objectStore('entries').put({size: contents.length, from: ''}, name);
      tx.objectStore('data').put(new Blob([contents]), name);
    });
    await finished(tx);
    indexedDB.deleteDatabase(old_store);
  }

  async function relist() {
    const tx = db.transaction('entries');
    const store = tx.objectStore('entries');
    const [names, values] = await Promise.all([done(store.getAllKeys()), done(store.getAll())]);
    entries = new Map(names.map((name, k) => [name, values[k]]));
    refresh();
  }

  function changed() {
    if (channel) channel.postMessage('changed');
    return relist();
  }

  // One transaction: the total is counted from what the store holds at that
  // moment, whichever tab wrote it, and the file is there whole or not at
  // all. False when it would take the store past its bound.
  function put(name, blob, from) {
    const tx = db.transaction(['entries', 'data'], 'readwrite');
    const store = tx.objectStore('entries');
    let over = false;
    let total = blob.size;
    const walk = store.openCursor();
    walk.onsuccess = () => {
      const at = walk.result;
      if (at) {
        if (at.key !== name) total += at.value.size;
        at.continue();
      } else if (total > largest_store) {
        over = true;
        tx.abort();
      } else {
        store.put({size: blob.size, from}, name);
        tx.objectStore('data').put(blob, name);
      }
    };
    return finished(tx).then(() => changed().then(() => true), err => {
      if (over) return false;
      throw err;
    });
  }

  function remove(name) {
    const tx = db.transaction(['entries', 'data'], 'readwrite');
    tx.objectStore('entries').delete(name);
    tx.objectStore('data').delete(name);
    return finished(tx).then(changed);
  }

  // The stored bytes of a file, or null.
  async function read(name) {
    const blob = await done(db.transaction('data').objectStore('data').get(name));
    return blob ? new Uint8Array(await blob.arrayBuffer()) : null;
  }

  function queue(step) {
    const next = work.then(step);
    work = next.catch(() => {});
    return next;
  }

  const over_bound = ' is not kept: the files would pass 256 MB in all; delete some first.';

  // --- the list ---

  function download(name, bytes) {
    const blob = new Blob([bytes], {type: 'application/octet-stream'});
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
  }

  function link(text, action) {
    const a = document.createElement('a');
    a.href = '#';
    a.textContent = text;
    a.addEventListener('click', e => {
      e.preventDefault();
      action();
    });
    return a;
  }

  function refresh() {
    list.replaceChildren();
    for (const name of Array.from(entries.keys()).sort()) {
      const {size, from} = entries.get(name);
      const li = document.createElement('li');
      li.dataset.name = name;
      const told = from && from !== name ? ', opened as ' + from : '';
      li.append(link(name, () => page.load(name)), ' (' + size + ' bytes' + told + ') ',
                link('download', () => read(name).then(bytes => bytes && download(name, bytes))),
                ' ', link('delete', () => queue(() => remove(name))));
      list.append(li);
    }
  }

  // --- the user's files in, the program's files out ---

  // Each chosen file put in the store under a name the program can type,
  // and a choice of one file loaded once it is kept: of several, which one
  // to load is not the user's to say (the browser's order), so none is,
  // and a click on a name in the list loads it. What is refused is said once
  // for the whole choice; a choice with nothing refused clears what was said
  // before.
  async function put_files(chosen) {
    const notes = [];
    let kept = null;
    for (const c of chosen) {
      const file = c.file, folder = c.folder;
      const from = base_name(file.name);
      const name = typable(from);
      if (name === '' || name === '.' || name === '..') continue;
      if (folder) {
        notes.push(from + ' is a folder: open the files in it instead.');
      } else if (name.length > longest_name) {
        // A typable name is printable ASCII, a byte a character.
        notes.push(from + ' has a name longer than ' + longest_name +
                   ' characters, more than sagix can type: not opened.');
      } else if (file.size > largest_file) {
        notes.push(name + ' is over 64 MB, too large for a data file: not opened.');
      } else {
        try {
          const blob = new Blob([await file.arrayBuffer()]);
          if (await queue(() => put(name, blob, from))) kept = name;
          else notes.push(name + over_bound);
        } catch (err) {
          notes.push(from + ' could not be read: not opened.');
        }
      }
    }
    say(notes.join(' '));
    if (kept !== null && chosen.length === 1) page.load(kept);
  }

  // A file the program has finished writing (its temporary file renamed
  // over it): offered at once and kept.
  function written(to) {
    if (!in_dir(to)) return;
    const name = base_name(to);
    const bytes = FS.readFile(to);
    copied.add(name);
    download(name, bytes);
    queue(() => put(name, new Blob([bytes]), '')).then(kept => {
      if (!kept) say(name + over_bound);
    }, err => say(name + ' could not be kept: ' + err));
  }

  // Called by the program before it opens a file: the stored file is copied
  // into the directory, fresh from the store, and the copies made before
  // are let go, so that the tab holds one file at a time.
  async function fetch(path) {
    if (!db || !in_dir(path)) return;
    const name = base_name(path);
    for (const other of copied) {
      try {
        FS.unlink(dir + '/' + other);
      } catch (err) {
      }
    }
    copied.clear();
    await work;
    let bytes = null;
    try {
      bytes = await read(name);
    } catch (err) {
      say(name + ' could not be read from the stored files: ' + err);
    }
    if (!bytes) return;
    FS.writeFile(dir + '/' + name, bytes);
    copied.add(name);
  }

  // ?file=URL: the file at that address (this site's, or another that
  // allows it) opened as if it were dropped on the page.
  async function open_linked() {
    const link = new URLSearchParams(location.search).get('file');
    if (!link) return;
    try {
      const response = await window.fetch(new URL(link, location.href));
      if (!response.ok) throw new Error('the server answered ' + response.status);
      const name = decodeURIComponent(new URL(response.url).pathname.split('/').pop());
      await put_files([{file: new File([await response.blob()], name), folder: false}]);
    } catch (err) {
      say(link + ' could not be opened: ' + err.message + '.');
    }
  }

  function before_start() {
    FS.mkdir(dir);
    FS.chdir(dir);
    FS.symlink(app + '/sagix', '/proc/self/exe');
    const rename = FS.rename;
    FS.rename = (from, to) => {
      rename(from, to);
      if (temp_name.test(base_name(from))) written(to);
    };
    addRunDependency('files');
    open_store()
      .then(relist)
      .then(() => { open_linked(); })
      .catch(err => say('The stored files could not be read: ' + err))
      .finally(() => removeRunDependency('files'));
  }

  document.getElementById('open').addEventListener('change', e => {
    const chosen = Array.from(e.target.files, file => ({file, folder: false}));
    put_files(chosen).then(() => { e.target.value = ''; });
  });
  document.addEventListener('dragover', e => e.preventDefault());
  document.addEventListener('drop', e => {
    e.preventDefault();
    const chosen = Array.from(e.dataTransfer.items, item => {
      const entry = item.webkitGetAsEntry && item.webkitGetAsEntry();
      return {file: item.getAsFile(), folder: !!(entry && entry.isDirectory)};
    }).filter(c => c.file);
    put_files(chosen);
  });
  if (channel) channel.onmessage = () => { if (db) relist(); };

  Module.preRun = (Module.preRun || []).concat(before_start);

  return {
    fetch,
    // The stored bytes of a file, or null: for tests.
    read,
    // Resolves once every change so far is in the store.
    saved() {
      return work;
    },
  };
})();

// The program's files in the page: its current directory, a directory in the
// browser that IndexedDB keeps from one visit to the next; the files the user
// opens or drops, put there; and every file the program writes, offered as a
// download at once and listed with its size.
var files = (function () {
  const dir = '/home/web_user/sagix';  // the program's current directory
  const app = '/app';                  // "beside the executable": the shipped files
  const largest_file = 64 * 1024 * 1024;

  const list = document.getElementById('files');
  const say = page.say;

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

  let syncing = Promise.resolve();
  function persist() {
    syncing = syncing.then(() => new Promise(done => FS.syncfs(false, done)));
  }

  function download(name) {
    const blob = new Blob([FS.readFile(dir + '/' + name)], {type: 'application/octet-stream'});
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
    for (const name of FS.readdir(dir).sort()) {
      const st = FS.stat(dir + '/' + name);
      if (!FS.isFile(st.mode)) continue;
      const li = document.createElement('li');
      li.dataset.name = name;
      li.append(name + ' (' + st.size + ' bytes) ', link('download', () => download(name)), ' ',
                link('delete', () => {
                  FS.unlink(dir + '/' + name);
                  refresh();
                  persist();
                }));
      list.append(li);
    }
  }

  async function put_files(chosen) {
    for (const f of chosen) {
      const name = base_name(f.name);
      if (f.size > largest_file) {
        say(name + ' is over 64 MB, too large for a data file: not opened.');
        continue;
      }
      if (name === '' || name === '.' || name === '..') continue;
      try {
        FS.writeFile(dir + '/' + name, new Uint8Array(await f.arrayBuffer()));
      } catch (err) {
        say(name + ' could not be put in the files: ' + err);
      }
    }
    refresh();
    persist();
  }

  // A file the program has finished writing (its temporary file renamed
  // over it): offered at once and listed.
  function written(to) {
    if (!in_dir(to)) return;
    try {
      download(base_name(to));
      refresh();
      persist();
    } catch (err) {
      say(base_name(to) + ' could not be offered for download: ' + err);
    }
  }

  function before_start() {
    FS.mkdir(dir);
    FS.mount(IDBFS, {}, dir);
    FS.chdir(dir);
    FS.symlink(app + '/sagix', '/proc/self/exe');
    const rename = FS.rename;
    FS.rename = (from, to) => {
      rename(from, to);
      if (temp_name.test(base_name(from))) written(to);
    };
    addRunDependency('files');
    FS.syncfs(true, err => {
      if (err) say('The saved files could not be read: ' + err);
      refresh();
      removeRunDependency('files');
    });
  }

  document.getElementById('open').addEventListener('change', e => {
    put_files(Array.from(e.target.files)).then(() => { e.target.value = ''; });
  });
  document.addEventListener('dragover', e => e.preventDefault());
  document.addEventListener('drop', e => {
    e.preventDefault();
    put_files(Array.from(e.dataTransfer.files));
  });

  Module.preRun = (Module.preRun || []).concat(before_start);

  return {
    // Resolves once every change so far is kept for the next visit.
    saved() {
      return syncing;
    },
  };
})();

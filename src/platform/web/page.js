// The page around the program: the canvas it draws on, the pointer and the
// keys it reads, and the end of the program. driver_web.cpp calls the
// functions of `page`; everything else here answers the browser. Its files
// are in files.js.
var page = (function () {
  const width = 640, height = 480;

  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const output = document.getElementById('output');
  const typing = document.getElementById('typing');
  const message = document.getElementById('message');

  let ctx = null, image = null, pixels32 = null, lut = null;
  let frame = 0;         // address of the framebuffer in the module's memory
  const pending = new Uint8Array(height).fill(1);  // rows not painted since they changed
  let painting = false;  // an animation frame is asked for
  let first_paint = -1;  // performance.now() of the first picture
  const events = [];
  let wake = null, timer = null;
  let waiting = false;    // the program waits for the user, with no time limit
  let over = false;       // the program has ended
  let shown = false;      // the cursor is visible
  let reading = false;    // the program reads text
  let relative = false;   // the pointer moves the program's position from where it set it
  let fx = 0, fy = 0;     // the program's pointer position, in screen pixels
  let last_x = 0, last_y = 0, held = 0;
  let no_canvas = false;  // the browser gave no 2-D canvas
  let focusing = false;   // the press that gave the screen the focus is held
  let touch = false;      // the last press was a finger's
  let lifting = false;    // a finger on the screen during a pan, which ends when it lifts
  let field = null;       // the text entry's field in screen pixels: x, y, x_end
  let key_since = 0;      // performance.now() when the last key went down
  let wheel_left = 0;     // wheel movement short of a notch
  const drops = [];       // names in the directory for the program to load, oldest first

  function say(text) {
    message.textContent = text;
  }

  // --- the picture ---

  // The browser keeps lengths in 64ths of a CSS pixel: the smallest number
  // of device pixels that is a whole number of those, so that an edge put
  // there is on a device pixel's edge and the screen's edge pixels are not
  // blended with the page.
  function device_step(dpr) {
    for (let k = 1; k < 64; ++k) {
      const units = k * 64 / dpr;
      if (Math.abs(units - Math.round(units)) < 1e-6) return k;
    }
    return 1;
  }

  // The largest scale at which the whole screen fits the stage, whole
  // numbers or not, with its edges on device pixels, centred. Between whole
  // multiples the browser scales nearest-neighbour (image-rendering:
  // pixelated), so every screen pixel is a block of one colour. The stage's
  // padding keeps room for the focus ring.
  function fit() {
    const dpr = window.devicePixelRatio || 1;
    const k = device_step(dpr);
    const box = stage.getBoundingClientRect();
    const pad = parseFloat(getComputedStyle(stage).paddingLeft) || 0;
    const w = (box.width - 2 * pad) * dpr, h = (box.height - 2 * pad) * dpr;
    const s = Math.min(w / width, h / height);
    const whole = v => Math.max(k, Math.floor(v / k + 1e-6) * k);
    const cw = whole(width * s), ch = whole(height * s);
    const at = (room, size) => Math.round((pad * dpr + Math.max(0, (room - size) / 2)) / k) * k;
    canvas.style.width = cw / dpr + 'px';
    canvas.style.height = ch / dpr + 'px';
    canvas.style.left = at(w, cw) / dpr + 'px';
    canvas.style.top = at(h, ch) / dpr + 'px';
  }

  // A change of the device pixel ratio alone (another display, the
  // browser's zoom) leaves the stage's size as it is.
  function watch_ratio() {
    const query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', () => {
      fit();
      watch_ratio();
    }, {once: true});
  }

  // Each run of changed rows converted and put on the canvas.
  function paint() {
    painting = false;
    if (!ctx) return;
    for (let top = 0; top < height; ++top) {
      if (!pending[top]) continue;
      let bottom = top;
      while (bottom + 1 < height && pending[bottom + 1]) ++bottom;
      const fb = HEAPU8.subarray(frame + top * width, frame + (bottom + 1) * width);
      for (let k = 0, p = top * width; k < fb.length; ++k, ++p) pixels32[p] = lut[fb[k]];
      pending.fill(0, top, bottom + 1);
      ctx.putImageData(image, 0, 0, 0, top, width, bottom + 1 - top);
      top = bottom;
    }
    if (first_paint < 0) first_paint = performance.now();
  }

  // --- input ---

  function push(kind, a, b, c) {
    events.push([kind, a, b, c]);
    if (wake) wake();
  }

  function clamp(v, hi) {
    return Math.min(Math.max(v, 0), hi);
  }

  function track(e) {
    const r = canvas.getBoundingClientRect();
    if (relative) {
      const locked = document.pointerLockElement === canvas;
      fx += (locked ? e.movementX : e.clientX - last_x) * width / r.width;
      fy += (locked ? e.movementY : e.clientY - last_y) * height / r.height;
    } else {
      fx = (e.clientX - r.left) * width / r.width;
      fy = (e.clientY - r.top) * height / r.height;
    }
    fx = clamp(fx, width - 1);
    fy = clamp(fy, height - 1);
    last_x = e.clientX;
    last_y = e.clientY;
  }

  // --- two fingers ---

  // A finger that lands on the plot is held back for hold_ms (its events
  // kept from the program), so that a second finger landing with it makes
  // the two a gesture the program never sees as a press. They pinch: a
  // notch of the wheel at their centre each time their distance has grown
  // or shrunk by pinch_step, as the wheel zooms about the pointer. They
  // drag: an arrow key's move of the plot, 10 pixels, each time their centre
  // has moved 10 screen pixels, so that the plot follows them. A finger held
  // back that lifts or outstays hold_ms is the mouse's after all, its events
  // as they came; any other finger is ignored.
  const plot_left = 160, hold_ms = 120, pinch_step = 1.25, move_step = 10;
  const fingers = new Map();  // pointerId -> [clientX, clientY], the fingers on the screen
  let first = null;           // the finger that is the mouse's, or was held back
  let kept = null;            // the first finger's events held back, and their timer
  let pair = null;            // a gesture: its fingers, their distance and centre at the last step

  function send(kind, a, b, c) {
    if (kept) kept.events.push([kind, a, b, c]);
    else push(kind, a, b, c);
  }

  function let_go() {
    clearTimeout(kept.timer);
    const held_back = kept.events;
    kept = null;
    for (const e of held_back) push(...e);
  }

  function on_screen(at) {
    const r = canvas.getBoundingClientRect();
    return [(at[0] - r.left) * width / r.width, (at[1] - r.top) * height / r.height];
  }

  function gesture_middle() {
    const a = fingers.get(pair.a), b = fingers.get(pair.b);
    return {d: Math.hypot(b[0] - a[0], b[1] - a[1]),
            at: on_screen([(a[0] + b[0]) / 2, (a[1] + b[1]) / 2])};
  }

  // The plot moves as the arrow keys move it: Left moves it right.
  function gesture_step() {
    pair.due = false;
    const {d, at} = gesture_middle();
    const arrow = name => push(page_event.shortcut_key, 256 + pc_keys[name][1], 0, -1);
    for (; at[0] - pair.x >= move_step; pair.x += move_step) arrow('ArrowLeft');
    for (; pair.x - at[0] >= move_step; pair.x -= move_step) arrow('ArrowRight');
    for (; at[1] - pair.y >= move_step; pair.y += move_step) arrow('ArrowUp');
    for (; pair.y - at[1] >= move_step; pair.y -= move_step) arrow('ArrowDown');
    const x = Math.floor(clamp(at[0], width - 1)), y = Math.floor(clamp(at[1], height - 1));
    for (; d >= pair.d * pinch_step; pair.d *= pinch_step) push(page_event.wheel_turn, x, y, 1);
    for (; d <= pair.d / pinch_step; pair.d /= pinch_step) push(page_event.wheel_turn, x, y, -1);
  }

  // A finger's event that is not the mouse's: true when taken here. During
  // a pan every finger is the mouse's, as before. The browser reports the
  // fingers one by one: a gesture takes its step once all have moved, at
  // the next frame, or as one lifts.
  function finger(e) {
    const id = e.pointerId;
    const landed = e.type === 'pointerdown';
    const lifted = e.type === 'pointerup' || e.type === 'pointercancel';
    if (landed && fingers.size === 0) first = id;
    if (landed || fingers.has(id)) fingers.set(id, [e.clientX, e.clientY]);
    const paired = pair && (id === pair.a || id === pair.b);
    if (paired && lifted) {
      if (pair.due) gesture_step();
      pair = null;
    }
    if (lifted) fingers.delete(id);
    if (id === first || relative) {
      if (lifted && id === first) first = null;
      return false;
    }
    e.preventDefault();
    if (landed && kept && fingers.size === 2) {
      clearTimeout(kept.timer);
      kept = null;
      held = 0;
      focusing = false;
      pair = {a: first, b: id};
      first = null;
      const {d, at} = gesture_middle();
      Object.assign(pair, {d, x: at[0], y: at[1], due: false});
    } else if (paired && !lifted && !pair.due) {
      pair.due = true;
      const now = pair;
      requestAnimationFrame(() => {
        if (pair === now && pair.due) gesture_step();
      });
    }
    return true;
  }

  // --- the mouse ---

  // Buttons as the mouse driver numbers them: 1 left, 2 right, 4 middle,
  // which is how pointer events number them too. A press that gives the
  // screen the focus is only that: the program sees neither it nor its
  // release.
  function pointer(e) {
    if (e.pointerType === 'touch' && finger(e)) return;
    if (e.type === 'pointerdown') {
      touch = e.pointerType === 'touch';
      last_x = e.clientX;
      last_y = e.clientY;
      if (document.activeElement !== canvas) {
        canvas.focus();
        focusing = true;
      }
      // While the pointer is locked it cannot be captured, nor does it need to be.
      if (document.pointerLockElement !== canvas) canvas.setPointerCapture(e.pointerId);
    }
    e.preventDefault();
    track(e);
    const x = Math.floor(fx), y = Math.floor(fy);
    const now = e.type === 'pointerup' || e.type === 'pointercancel' ? 0 : e.buttons & 7;
    if (e.type === 'pointerdown' && touch && !relative && x >= plot_left)
      kept = {events: [], timer: setTimeout(let_go, hold_ms)};
    send_pointer(e, x, y, now);
    if (kept && !now) let_go();
  }

  function send_pointer(e, x, y, now) {
    if (focusing) {
      if (!now) focusing = false;
      send(page_event.pointer_move, x, y, 0);
      return;
    }
    // A pan follows one finger, and its lift is the click that ends it.
    if (relative && e.pointerType === 'touch') {
      if (e.type === 'pointerdown') lifting = true;
      if (lifting && !now) {
        lifting = false;
        push(page_event.button_down, x, y, 1);
        push(page_event.button_up, x, y, 1);
      } else {
        push(page_event.pointer_move, x, y, 0);
      }
      return;
    }
    const down = now & ~held, up = held & ~now;
    held = now;
    if (down) send(page_event.button_down, x, y, down);
    if (up) send(page_event.button_up, x, y, up);
    if (!down && !up) send(page_event.pointer_move, x, y, 0);
  }

  function modifiers(e) {
    return (e.ctrlKey ? 1 : 0) | (e.shiftKey ? 2 : 0) | (e.altKey ? 4 : 0);
  }

  // A key outside a text entry as the program's shortcuts name it: a key
  // that carries no text by the key table, an extended one as 256 + its scan
  // code; a character as itself, with no modifiers, but with Ctrl or Alt its
  // lower-case letter and them. Kept from the browser only when the program
  // takes it. True when taken.
  function shortcut(e) {
    const k = e.key;
    let code = 0, mods = modifiers(e);
    if (Object.hasOwn(pc_keys, k)) {
      const pc = pc_keys[k];
      code = pc.length === 2 ? 256 + pc[1] : pc[0];
    } else if (k.length === 1 && k.charCodeAt(0) > 32 && k.charCodeAt(0) < 127) {
      if (e.ctrlKey || e.altKey) {
        code = k.toLowerCase().charCodeAt(0);
      } else {
        code = k.charCodeAt(0);
        mods = 0;
      }
    }
    if (!e.repeat) key_since = performance.now();
    if (!code || e.metaKey || !Module._sagix_takes_key(code, mods)) return false;
    e.preventDefault();
    push(page_event.shortcut_key, code, mods,
         e.repeat ? Math.round(performance.now() - key_since) : -1);
    return true;
  }

  // A notch is 100 pixels of scrolling or three lines, as a wheel gives them.
  function wheel(e) {
    e.preventDefault();
    track(e);
    wheel_left += e.deltaMode === 0 ? e.deltaY / 100 : e.deltaMode === 1 ? e.deltaY / 3 : e.deltaY;
    const notches = Math.trunc(wheel_left);
    wheel_left -= notches;
    if (notches) push(page_event.wheel_turn, Math.floor(fx), Math.floor(fy), -notches);
  }

  // A key as a PC keyboard delivers it, from the key table (page_tables.js),
  // while the program reads text; outside, a shortcut, so that the page's own
  // keys work the rest of the time. True when taken.
  function key(e) {
    if (e.isComposing) return false;
    if (!reading) return shortcut(e);
    const k = e.key;
    let codes = null;
    if (k === 'Backspace' && e.ctrlKey) codes = [ctrl_backspace];
    else if (Object.hasOwn(pc_keys, k)) codes = pc_keys[k];
    else if (k.length === 1 && k.charCodeAt(0) >= 32 && k.charCodeAt(0) < 127 &&
             !e.metaKey && !(e.ctrlKey && !e.altKey))
      codes = [k.charCodeAt(0)];
    if (!codes) return false;
    e.preventDefault();
    for (const c of codes) push(page_event.key_code, c, 0, 0);
    return true;
  }

  // A key typed while nothing on the page has the focus is the program's,
  // and gives the screen the focus; keys typed in the page's own controls
  // stay theirs.
  function stray_key(e) {
    if (e.target !== document.body && e.target !== document.documentElement) return;
    if (key(e)) canvas.focus();
  }

  // The on-screen keyboard: while the program reads text after a finger's
  // press, a text input over the entry field takes the keyboard's text,
  // and every change to it reaches the program as the keys that make it
  // (Backspaces for what was taken back). A character outside printable
  // ASCII is a '_', as in the names of the page's files.
  let typed = '';
  function typable(text) {
    return Array.from(text, ch => {
      const c = ch.codePointAt(0);
      return c >= 32 && c < 127 ? ch : '_';
    }).join('');
  }

  function open_keyboard() {
    const r = canvas.getBoundingClientRect(), box = stage.getBoundingClientRect();
    const sx = r.width / width, sy = r.height / height;
    const f = field || {x: 0, y: height - 9, x_end: width};
    typing.style.left = r.left - box.left + f.x * sx + 'px';
    typing.style.top = r.top - box.top + f.y * sy + 'px';
    typing.style.width = (f.x_end - f.x) * sx + 'px';
    typing.style.height = Math.max(9 * sy, 16) + 'px';
    typing.value = typed = '';
    typing.hidden = false;
    typing.focus();
  }

  function close_keyboard() {
    if (typing.hidden) return;
    typing.hidden = true;
    typing.blur();
    canvas.focus();
  }

  typing.addEventListener('input', () => {
    const now = typable(typing.value);
    let same = 0;
    while (same < typed.length && same < now.length && typed[same] === now[same]) ++same;
    for (let k = same; k < typed.length; ++k) push(page_event.key_code, 8, 0, 0);
    for (let k = same; k < now.length; ++k) push(page_event.key_code, now.charCodeAt(k), 0, 0);
    typed = now;
  });
  typing.addEventListener('keydown', e => {
    if (e.key !== 'Enter' && e.key !== 'Escape') return;
    e.preventDefault();
    push(page_event.key_code, e.key === 'Enter' ? 13 : 27, 0, 0);
  });

  // --- start and end ---

  // The browser's own question before the page is left, asked only while
  // records are not saved.
  function ask_before_leaving(e) {
    e.preventDefault();
    e.returnValue = '';
  }

  function ended(status) {
    over = true;
    window.removeEventListener('beforeunload', ask_before_leaving);
    canvas.style.cursor = 'default';
    relative = false;
    if (document.pointerLockElement === canvas) document.exitPointerLock();
    say('sagix has ended' + (status ? ' (status ' + status + ').' : '.') +
        (no_canvas ? ' This browser gives the page no canvas to draw on.' : '') + ' ');
    const again = document.createElement('button');
    again.id = 'restart';
    again.textContent = 'Start again';
    again.addEventListener('click', () => files.saved().then(() => location.reload()));
    message.append(again);
  }

  for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel'])
    canvas.addEventListener(type, pointer);
  canvas.addEventListener('contextmenu', e => e.preventDefault());
  canvas.addEventListener('keydown', key);
  canvas.addEventListener('keyup', () => {
    if (!reading) push(page_event.key_up, 0, 0, 0);
  });
  canvas.addEventListener('wheel', wheel, {passive: false});
  document.addEventListener('keydown', stray_key);
  // The stage changes with the window and with the list of files below it.
  new ResizeObserver(fit).observe(stage);
  watch_ratio();
  Module.onExit = ended;
  Module.onAbort = what => say('sagix could not start: ' + what);
  // The program ends by unwinding its stack with an ExitStatus, which is
  // how it stops, not an error.
  const ending = e => {
    const thrown = e.reason || e.error;
    if (thrown && thrown.name === 'ExitStatus') e.preventDefault();
  };
  window.addEventListener('error', ending);
  window.addEventListener('unhandledrejection', ending);
  Module.print = text => {
    output.textContent += text + '\n';
  };

  return {
    say,
    open(palette) {
      say('');
      ctx = canvas.getContext('2d', {alpha: false});
      if (!ctx) {
        no_canvas = true;
        return 0;
      }
      image = ctx.createImageData(width, height);
      pixels32 = new Uint32Array(image.data.buffer);
      lut = new Uint32Array(16);
      for (let c = 0; c < 16; ++c) {
        const rgb = HEAPU32[(palette >> 2) + c];
        lut[c] = 0xff000000 | (rgb & 0xff) << 16 | rgb & 0xff00 | rgb >> 16 & 0xff;
      }
      fit();
      canvas.focus();
      return 1;
    },
    // The last picture stays on the page.
    close(fb) {
      frame = fb;
      paint();
      ctx = null;
    },
    show(fb, rows) {
      frame = fb;
      for (let k = 0; k < height; ++k) pending[k] |= HEAPU8[rows + k];
      if (ctx && !painting) {
        painting = true;
        requestAnimationFrame(paint);
      }
    },
    cursor(visible) {
      shown = visible !== 0;
      canvas.style.cursor = shown ? 'default' : 'none';
      if (shown && relative) {
        relative = false;
        if (document.pointerLockElement === canvas) document.exitPointerLock();
      }
    },
    set_pointer(x, y) {
      fx = x;
      fy = y;
      if (!shown && !relative) {
        relative = true;
        try {
          const asked = canvas.requestPointerLock();
          if (asked && asked.catch) asked.catch(() => {});
        } catch (err) {
        }
      }
    },
    text_entry(on) {
      reading = on !== 0;
      if (reading && touch) open_keyboard();
      if (!reading) close_keyboard();
    },
    text_field(x, y, x_end) {
      field = {x, y, x_end};
    },
    // The browser's full screen for the stage, which the picture then fits.
    full_screen() {
      const asked = document.fullscreenElement ? document.exitFullscreen() : stage.requestFullscreen();
      if (asked && asked.catch) asked.catch(() => {});
    },
    warn(on) {
      if (on) window.addEventListener('beforeunload', ask_before_leaving);
      else window.removeEventListener('beforeunload', ask_before_leaving);
    },
    // A file put in the directory, for the program to load as it loads a
    // file dropped on the window: it may ask first, so the screen takes the
    // focus, unless the program reads text, which the load waits for.
    load(name) {
      if (over) return;
      drops.push(name);
      push(page_event.file_drop, 0, 0, 0);
      if (!reading) canvas.focus();
    },
    take_drop() {
      return drops.shift() || '';
    },
    take_event(out) {
      const e = events.shift();
      if (!e) return 0;
      for (let k = 0; k < 4; ++k) HEAP32[(out >> 2) + k] = e[k];
      return e[0];
    },
    wait(ms) {
      if (events.length) return Promise.resolve();
      return new Promise(resolve => {
        waiting = ms < 0;
        wake = () => {
          wake = null;
          waiting = false;
          clearTimeout(timer);
          resolve();
        };
        if (ms >= 0) timer = setTimeout(wake, ms);
      });
    },
    // For tests and measurements: the program waits for the user, or has
    // ended, and the page shows what it drew.
    idle() {
      return (waiting || over) && !painting;
    },
    first_paint() {
      return first_paint;
    },
  };
})();

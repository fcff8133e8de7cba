// The JavaScript half of the browser host (web_host.cpp): the canvas, the page's pointer and
// key events in one queue that the host fetches when it polls, and the sleeps through which the
// program's loops give control back to the browser (Asyncify).
//
// The page provides a canvas with the id "pixtor-screen", 320 x 200 pixels; it may call
// Module.pxOnLine(text) to show the program's console lines.

mergeInto(LibraryManager.library, {
  $PxWeb: {
    canvas: null,
    context: null,
    queue: [],
    buttons: 0,
    wake: null,
    idleWaits: 0,
    presentTimes: [],
    push: function(event) {
      PxWeb.queue.push(event);
      if (PxWeb.wake) PxWeb.wake(1);
    },
    // A pointer event's position in screen pixels.
    position: function(e) {
      var rect = PxWeb.canvas.getBoundingClientRect();
      var x = Math.floor((e.clientX - rect.left) * 320 / rect.width);
      var y = Math.floor((e.clientY - rect.top) * 200 / rect.height);
      return [Math.min(319, Math.max(0, x)), Math.min(199, Math.max(0, y))];
    },
    // Pointer events report a second button pressed during a drag only in `buttons`; comparing
    // the mask with the last one gives every press and release, in the order of the buttons.
    pointer: function(e) {
      var p = PxWeb.position(e);
      var now = e.type === 'pointercancel' ? 0 : e.buttons & 3;
      var changed = now ^ PxWeb.buttons;
      PxWeb.push([1, p[0], p[1], 0]);
      for (var bit = 1; bit <= 2; bit <<= 1) {
        if (changed & bit) PxWeb.push([(now & bit) ? 2 : 3, p[0], p[1], bit === 1 ? 0 : 2]);
      }
      PxWeb.buttons = now;
    },
  },

  px_web_open__deps: ['$PxWeb'],
  px_web_open: function() {
    var canvas = document.getElementById('pixtor-screen');
    if (!canvas) return 0;
    PxWeb.canvas = canvas;
    PxWeb.context = canvas.getContext('2d', {alpha: false});
    var onPointer = function(e) {
      if (e.type === 'pointerdown') {
        canvas.focus();
        try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
      }
      PxWeb.pointer(e);
      e.preventDefault();
    };
    ['pointerdown', 'pointerup', 'pointermove', 'pointercancel'].forEach(function(type) {
      canvas.addEventListener(type, onPointer);
    });
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    window.addEventListener('keydown', function(e) {
      // The page's own controls keep their keys.
      var target = e.target;
      if (target && target !== canvas && target !== document.body &&
          /^(INPUT|BUTTON|SELECT|TEXTAREA|A)$/.test(target.tagName)) return;
      if (e.isComposing) return;
      var mods = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
                 (e.getModifierState && e.getModifierState('AltGraph') ? 8 : 0);
      PxWeb.push([4, mods, 0, 0, e.code || '', e.key || '']);
      // The browser's own meanings of the keys (F1 help, F5 reload, Alt menus, Tab focus) would
      // take the key from the program.
      e.preventDefault();
    });
    window.addEventListener('blur', function() {
      PxWeb.buttons = 0;
      PxWeb.push([5, 0, 0, 0]);
    });
    Module['pxIdleWaits'] = function() { return PxWeb.idleWaits; };
    Module['pxPendingEvents'] = function() { return PxWeb.queue.length; };
    Module['pxPresentTimes'] = function() { return PxWeb.presentTimes.slice(); };
    return 1;
  },

  px_web_show__deps: ['$PxWeb'],
  px_web_show: function(graphics) {
    if (PxWeb.canvas) PxWeb.canvas.style.visibility = graphics ? 'visible' : 'hidden';
  },

  px_web_next_event__deps: ['$PxWeb'],
  px_web_next_event: function(numbers, code, codeSize, key, keySize) {
    var event = PxWeb.queue.shift();
    if (!event) return 0;
    for (var i = 0; i < 3; ++i) HEAP32[(numbers >> 2) + i] = event[i + 1];
    stringToUTF8(event.length > 4 ? event[4] : '', code, codeSize);
    stringToUTF8(event.length > 5 ? event[5] : '', key, keySize);
    return event[0];
  },

  px_web_present__deps: ['$PxWeb'],
  px_web_present: function(rgba) {
    if (!PxWeb.context) return;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, 320 * 200 * 4);
    PxWeb.context.putImageData(new ImageData(pixels, 320, 200), 0, 0);
    // The times of the latest frames, for the page's tests and measurements.
    PxWeb.presentTimes.push(performance.now());
    if (PxWeb.presentTimes.length > 1000) PxWeb.presentTimes.shift();
  },

  px_web_wait__deps: ['$PxWeb'],
  px_web_wait: function(ms, idle) {
    return Asyncify.handleSleep(function(wakeUp) {
      if (idle) ++PxWeb.idleWaits;
      if (PxWeb.queue.length > 0 && ms > 0) {
        wakeUp(1);
        return;
      }
      var timer = 0;
      var done = function(woken) {
        if (!PxWeb.wake) return;
        PxWeb.wake = null;
        clearTimeout(timer);
        wakeUp(woken);
      };
      PxWeb.wake = done;
      timer = setTimeout(function() { done(PxWeb.queue.length > 0 ? 1 : 0); }, ms);
    });
  },

  px_web_set_title: function(utf8) {
    document.title = UTF8ToString(utf8);
  },

  px_web_write_line: function(utf8) {
    var text = UTF8ToString(utf8);
    console.log(text);
    if (Module['pxOnLine']) Module['pxOnLine'](text);
  },
});

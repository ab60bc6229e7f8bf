// The error dialog: a modal <dialog> with one button, in the form's faces,
// the page behind it inert, the focus back where it was when it closes.

mergeInto(LibraryManager.library, {
  $WebDialog__deps: ['$WebDom'],
  $WebDialog: {
    // The form's faces, with its stand-ins, outside the form.
    takeFaces: function (dialog) {
      if (!WebDom.root) return;
      var standIns = WebDom.root.style.getPropertyValue('--font-stand-ins');
      dialog.style.setProperty('--font-stand-ins', standIns);
      dialog.style.fontFamily = WebDom.root.style.fontFamily;
    },
    show: function (title, message, button) {
      // One dialog at a time: an error while one is shown puts its words in
      // the dialog already open.
      var shown = document.querySelector('dialog.dialog');
      if (shown) {
        shown.querySelector('h2').textContent = title;
        shown.querySelector('p').textContent = message;
        return;
      }
      var returnFocus = document.activeElement;
      var dialog = document.createElement('dialog');
      dialog.className = 'dialog';
      WebDialog.takeFaces(dialog);
      // The title and the message describe the focused button too: of a
      // dialog, Orca reads in Firefox only the button, in Chromium its name.
      dialog.setAttribute('aria-labelledby', 'error-title');
      var heading = document.createElement('h2');
      heading.id = 'error-title';
      heading.textContent = title;
      var text = document.createElement('p');
      text.id = 'error-message';
      text.textContent = message;
      var ok = document.createElement('button');
      ok.type = 'button';
      ok.textContent = button;
      ok.setAttribute('aria-describedby', 'error-title error-message');
      dialog.appendChild(heading);
      dialog.appendChild(text);
      dialog.appendChild(ok);
      document.body.appendChild(dialog);
      // Escape, the button or the browser's own close request end it, at
      // once: the browser's close event comes a task later.
      var end = function () {
        if (!dialog.isConnected) return;
        if (dialog.open) dialog.close();
        dialog.remove();
        if (returnFocus && returnFocus.focus) returnFocus.focus();
      };
      dialog.addEventListener('close', end);
      ok.addEventListener('click', end);
      // A press on the backdrop would give the dialog itself the focus, from
      // which Shift+Tab leaves it: the one button keeps the focus instead.
      dialog.addEventListener('mousedown', function (event) {
        if (event.target === dialog) event.preventDefault();
      });
      dialog.addEventListener('keydown', function (event) {
        if (event.key === 'Escape') {
          event.preventDefault();
          end();
        }
        // WebKitGTK names Shift+Tab's key 'Unidentified'; its code is Tab.
        if (event.key === 'Tab' || event.code === 'Tab') {
          event.preventDefault();
          ok.focus();
        }
      });
      // Modal: the page behind is inert until it closes.
      dialog.showModal();
      ok.focus();
    },
  },
});

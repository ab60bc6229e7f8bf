// An editable combo box in the WAI-ARIA pattern: a text field, a button
// beside it and a list of items under it, which the keyboard and the mouse
// open, move in and take an item from. In a page written at build time its
// elements are there already, and these take them over (web_dom.js). A
// list's state is {input, list, button, active}, active the index of the
// item shown as chosen, -1 for none.

mergeInto(LibraryManager.library, {
  $WebCombo__deps: ['$WebDom'],
  $WebCombo: {
    make: function (name, caption, buttonName) {
      var input = WebDom.make('input', name);
      var box = WebDom.prerendered ? input.parentNode : document.createElement('div');
      box.classList.add('combo');
      WebDom.field(input, name, caption);
      input.setAttribute('role', 'combobox');
      input.setAttribute('aria-autocomplete', 'none');
      input.setAttribute('aria-expanded', 'false');
      input.setAttribute('aria-controls', name + '-list');
      var button = WebDom.within(box, 'button', 'button');
      button.type = 'button';
      button.tabIndex = -1;
      button.classList.add('combo-button');
      button.setAttribute('aria-label', buttonName);
      button.setAttribute('aria-controls', name + '-list');
      button.setAttribute('aria-expanded', 'false');
      var list = WebDom.make('ul', name + '-list');
      list.id = name + '-list';
      list.setAttribute('role', 'listbox');
      // A list that scrolls is a tab stop of its own in Chromium: Tab out of
      // the open list then stopped on it just before the blur hid it.
      list.tabIndex = -1;
      // Set only where it is not: even the same value again makes the
      // browser work out the list's style anew.
      if (!list.hidden) list.hidden = true;
      WebDom.put(box, input);
      WebDom.put(box, button);
      WebDom.put(box, list);
      var state = {input: input, list: list, button: button, active: -1};
      WebCombo.listen(state);
      return {element: box, state: state};
    },
    options: function (state) {
      return state.list.querySelectorAll('[role=option]');
    },
    setActive: function (state, index) {
      var all = WebCombo.options(state);
      if (all.length === 0) return;
      index = Math.max(0, Math.min(all.length - 1, index));
      if (state.active >= 0 && all[state.active])
        all[state.active].removeAttribute('aria-selected');
      state.active = index;
      all[index].setAttribute('aria-selected', 'true');
      state.input.setAttribute('aria-activedescendant', all[index].id);
      all[index].scrollIntoView({block: 'nearest'});
    },
    expanded: function (state, open) {
      state.list.hidden = !open;
      state.input.setAttribute('aria-expanded', String(open));
      state.button.setAttribute('aria-expanded', String(open));
    },
    open: function (state) {
      if (!state.list.hidden) return;
      WebCombo.expanded(state, true);
      WebCombo.fit(state.list);
      // Start on the item the field holds, if any.
      var all = WebCombo.options(state);
      var found = -1;
      for (var i = 0; i < all.length; ++i) if (all[i].textContent === state.input.value) found = i;
      if (found >= 0) WebCombo.setActive(state, found);
    },
    // The open list on the screen: under its field where it has the room,
    // else on the side with more, no higher than the room there.
    fit: function (list) {
      var box = list.parentNode.getBoundingClientRect();
      var below = document.documentElement.clientHeight - box.bottom;
      if (list.classList.contains('upward')) list.classList.remove('upward');
      if (list.style.maxHeight) list.style.maxHeight = '';
      var high = list.offsetHeight;
      if (high <= below) return;
      if (box.top > below) list.classList.add('upward');
      // Its content's height: the room less the list's border.
      var room = Math.min(high, Math.floor(Math.max(box.top, below)));
      list.style.maxHeight = room - (high - list.clientHeight) + 'px';
    },
    close: function (state) {
      WebCombo.expanded(state, false);
      state.input.removeAttribute('aria-activedescendant');
      var all = WebCombo.options(state);
      if (state.active >= 0 && all[state.active])
        all[state.active].removeAttribute('aria-selected');
      state.active = -1;
    },
    pick: function (state, option) {
      state.input.value = option.textContent;
      WebCombo.close(state);
      state.input.focus();
    },
    // The keys of the field: Down opens the list and moves down it, Up
    // moves up it and Alt+Up takes the item, Enter takes it and Escape
    // closes the list.
    key: function (state, event) {
      var open = !state.list.hidden;
      var chosen = open && WebCombo.options(state)[state.active];
      if (event.key === 'ArrowDown') {
        event.preventDefault();
        if (open) WebCombo.setActive(state, state.active + 1);
        else WebCombo.open(state);
      } else if (event.key === 'ArrowUp' && open) {
        event.preventDefault();
        if (event.altKey && chosen) WebCombo.pick(state, chosen);
        else WebCombo.setActive(state, state.active - 1);
      } else if (event.key === 'Enter') {
        // Enter presses nothing; in an open list it takes the item.
        event.preventDefault();
        if (open && chosen) WebCombo.pick(state, chosen);
      } else if (event.key === 'Escape' && open) {
        event.preventDefault();
        WebCombo.close(state);
      }
    },
    listen: function (state) {
      var keep = function (event) {
        event.preventDefault();
      };
      state.input.addEventListener('keydown', function (event) {
        WebCombo.key(state, event);
      });
      state.input.addEventListener('blur', function () {
        WebCombo.close(state);
      });
      state.button.addEventListener('mousedown', keep);
      state.button.addEventListener('click', function () {
        if (state.list.hidden) WebCombo.open(state);
        else WebCombo.close(state);
        state.input.focus();
      });
      state.list.addEventListener('mousedown', keep);
      state.list.addEventListener('click', function (event) {
        var option = event.target.closest('[role=option]');
        if (option) WebCombo.pick(state, option);
      });
    },
  },
});

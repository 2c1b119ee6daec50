// What the module calls in the page (web/web_view.cpp): an operation of a
// page's view, and a text read from it. web/page_api.js keeps the views.
mergeInto(LibraryManager.library, {
  saltwise_view_call: function (page, block, size) {
    saltwiseViewCall(page, block, size);
  },
  saltwise_view_read: function (page, block, size) {
    return saltwiseViewRead(page, block, size);
  },
});

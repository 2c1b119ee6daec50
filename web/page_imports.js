// What the modules call in the page: an operation of a page's view, and a
// text read from it (web/web_view.cpp); the size and the bytes of a file
// handed to a call (web/module_texts.cpp). web/page_api.js keeps the views
// and the files.
mergeInto(LibraryManager.library, {
  saltwise_view_call: function (page, block, size) {
    saltwiseViewCall(page, block, size);
  },
  saltwise_view_read: function (page, block, size) {
    return saltwiseViewRead(page, block, size);
  },
  saltwise_file_size: function (index) {
    return saltwiseFileSize(index);
  },
  saltwise_file_copy: function (index, to) {
    saltwiseFileCopy(index, to);
  },
});

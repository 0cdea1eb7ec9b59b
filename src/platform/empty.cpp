// PENDING: delete this file once the layer has sources.

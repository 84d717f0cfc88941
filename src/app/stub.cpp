namespace quenlode {}

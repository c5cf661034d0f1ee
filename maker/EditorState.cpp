#include "EditorState.h"

EditorStateRecord EditorState;

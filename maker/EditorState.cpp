#include "maker/EditorState.h"

EditorStateRecord EditorState;

#pragma once

// The SDL types that the platform layer's headers name. Only the platform's own sources include
// SDL's headers, so no code outside the platform layer ever sees them.
struct SDL_Cursor;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

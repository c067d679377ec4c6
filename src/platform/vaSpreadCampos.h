#pragma once
// The cell properties of the grid control, each set and resolved on its own.

#include <cstdint>

namespace Spread {

enum class Campo : std::uint8_t {
    Tipo, Bloqueo, Fondo, Tinta, FuenteNombre, FuenteTamano, Negrita, Cursiva, Subrayado,
    AlineacionH, AlineacionV, Decimales, Minimo, Maximo, TextoBoton, CasillaCentrada,
    TextoCasilla, LargoMaximo, MultiLinea, Imagen, ImagenCentrada, ImagenEstirada,
    ImagenProporcion, ListaCombo, BordeIzquierdo, BordeSuperior, BordeDerecho, BordeInferior,
    ComboEditable, Cantidad
};
static_assert(int(Campo::Cantidad) <= 32);

} // namespace Spread

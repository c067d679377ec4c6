#pragma once
// The earlier seat-map and transfer windows, each the current window of the
// same job opened with the options that give the earlier behaviour. A
// variant registers under its own class name; the window made for it is the
// current one, named as the variant (so its rights are looked up under the
// variant's name), with the variant's options set as its properties before
// the caller sets its own.
//
//   ZOLM_VARIANTE_ASIENTOS(frmServiciosRevolear, "frmServiciosRevolear2",
//                          {{"ProcedimientoAlta", "Servicios_Revoleo_Alta2"}});

#include <QList>
#include <QVariant>
#include <memory>

class QWidget;
class Ventana;

namespace VariantesAsientos {

struct Opcion {
    const char* Propiedad;
    QVariant Valor;
};

struct Variante {
    const char* Clase;   // the earlier window's name
    const char* Base;    // the current window it is made from
    QList<Opcion> Opciones;
};

// Registers the variant's window under its class name.
bool Registrar(const Variante& variante);

// Every variant registered, in registration order.
const QList<Variante>& Todas();
// The variant of that class name; null when none.
const Variante* De(const char* clase);

// The variant's window: the base window, named and set as the variant says
// (null when the base is not registered as a real window).
Ventana* Crear(const Variante& variante, QWidget* padre);

} // namespace VariantesAsientos

#define ZOLM_VARIANTE_ASIENTOS(Clase, Base, ...) \
    static const bool zolm_variante_registrada_##Clase = VariantesAsientos::Registrar({#Clase, Base, __VA_ARGS__});

#pragma once
// Windows opened by class name. A window of another subsystem is created
// through the registry, so no area knows another area's classes: the caller
// sets its properties with Fijar, calls Design, shows it and reads its
// results with Leer.
//
//   auto ventana = RegistroVentanas::Crear("frmMicrosAsignar", this);
//   ventana->Fijar("Empresa", empresa).Fijar("FormLlamador", 0);
//   if (ventana->Design())
//       Plataforma::MostrarModal(ventana.get());
//
// A window registers itself in its own source file with ZOLM_VENTANA(Clase).
// A class that no window registers yet is its stand-in (VentanaPendiente), the
// least its callers need; a registered window always replaces the stand-in.

#include <QStringList>
#include <functional>
#include <memory>

#include "Ventana.h"

namespace RegistroVentanas {

using Fabrica = std::function<Ventana*(QWidget* padre)>;

// Registers (or replaces) the window of a class name.
bool Registrar(const char* clase, Fabrica fabrica);

template <class T>
bool Registrar()
{
    return Registrar(T::staticMetaObject.className(), [](QWidget* padre) -> Ventana* { return new T(padre); });
}

// The factory registered under that name (empty when none is).
Fabrica FabricaDe(const char* clase);

// A new window of that class, owned by the caller; an unknown class is an
// error of the program (the answer is null).
std::unique_ptr<Ventana> Crear(const char* clase, QWidget* padre = nullptr);

// The default instance of that class, made when none is alive.
Ventana* Instancia(const char* clase);

// Whether a real window (not its stand-in) is registered under that name.
bool Construida(const char* clase);
// Whether a window or a stand-in answers that name.
bool Conocida(const char* clase);

// The classes registered, and those still standing in.
QStringList Clases();
QStringList Pendientes();

} // namespace RegistroVentanas

#define ZOLM_VENTANA(Clase) \
    static const bool zolm_ventana_registrada_##Clase = RegistroVentanas::Registrar<Clase>();

#pragma once
// Hooks for the passenger, card and country objects of the international
// passenger lists and off-line passenger headers. In this program they give
// empty values: no passenger object, no country lookup, no text.

#include <QHash>
#include <QString>
#include <QVariant>

class QObject;

namespace FuncionesAbstractas {

// The passenger object the callers keep while they fill it; always none here.
inline QObject* PasajeroActual = nullptr;

inline QObject* CrearPasajero() { return nullptr; }
inline QObject* CrearPasajero2() { return nullptr; }
// Country lookups (a country text gives True when it may be used); empty here.
inline QHash<QString, bool> ValidarPais() { return {}; }
inline QHash<QString, bool> ValidarPais2() { return {}; }
inline QString ObtenerTexto(const QVariant&) { return {}; }

} // namespace FuncionesAbstractas

#pragma once
// The module FuncionesVariasAuditoria: the change-audit viewer of a record.

#include <QString>

class Llamada;

namespace FuncionesVariasAuditoria {
// Shows the change list of the history call modally.
void MostrarAuditoriaCambios(const Llamada& sqlHistoricos, const QString& nombreTabla);
}

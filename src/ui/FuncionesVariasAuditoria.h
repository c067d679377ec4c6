#pragma once
// The module FuncionesVariasAuditoria: the change-audit viewer of a record.

#include <QString>

namespace FuncionesVariasAuditoria {
// Shows the change list of the history call modally.
void MostrarAuditoriaCambios(const QString& sqlHistoricos, const QString& nombreTabla);
}

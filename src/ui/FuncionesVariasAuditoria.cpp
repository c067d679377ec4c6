#include "FuncionesVariasAuditoria.h"

#include "frmAuditoriasCambios.h"
#include "platform/Modal.h"

namespace FuncionesVariasAuditoria {

void MostrarAuditoriaCambios(const Llamada& sqlHistoricos, const QString& nombreTabla)
{
    frmAuditoriasCambios ventana;
    ventana.SQLHistoricos = sqlHistoricos;
    ventana.NombreTabla = nombreTabla;
    Plataforma::MostrarModal(&ventana);
}

} // namespace FuncionesVariasAuditoria

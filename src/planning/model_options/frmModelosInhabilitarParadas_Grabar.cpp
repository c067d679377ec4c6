// The save of a model's closed sections: every closed section as one row of
// the session's table, sent in parts of at most about 128,000 characters,
// then applied to the model and its services.

#include <QProgressBar>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmModelosInhabilitarParadas.h"
#include "platform/Mensajes.h"
#include "platform/fpLongInteger.h"
#include "ui/FuncionesVarias.h"
#include "ui/GrillaTramos.h"

namespace {
namespace frmModelosInhabilitarParadas_GrabarInterno {

// Compared after a row has been added, so a batch can exceed this by the length of one call.
constexpr qsizetype kLargoMaximoLote = 128000;

} // namespace frmModelosInhabilitarParadas_GrabarInterno
} // namespace

// The deletion leads the first batch and the final call closes the last one, so rows sent in
// between pile up in the temporary table. If a part fails, the dialog stays open with its marks,
// and the next attempt starts by deleting again, which keeps leftover rows from being counted
// twice.
void frmModelosInhabilitarParadas::Aplicar()
{
    namespace I = frmModelosInhabilitarParadas_GrabarInterno;
    GrillaTramos& tramos = *m_tramos;
    const int n = tramos.CantidadParadas();
    if (n == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El servicio no tiene paradas para inhabilitar"));
        return;
    }
    if (Plataforma::MsgBox(QStringLiteral("Confirma la actualizacion de paradas inhabilitadas para los servicios generados "
                                          "a partir del modelo ")
                               + Servicio + QStringLiteral("?"),
                           vb::vbYesNo + vb::vbCritical, QStringLiteral("Atención"), this)
        != vb::vbYes)
        return;

    ClsAplicacion* app = Aplicacion();
    const QString usuario = app->Usuario.trimmed();
    const QString horasAntes = QString::number(fpHorasAntes->Valor());
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Modelos_Paradas_Inhab_Tmp_Delete"));
    // One step per origin-destination pair: 4 stops give 4 * 3 / 2 = 6. Open sections advance the
    // bar too, so it reaches the end however few are closed.
    prbGrabar->setRange(0, n * (n - 1) / 2);
    prbGrabar->setValue(0);
    prbGrabar->show();
    for (int fila = 1; fila <= n; ++fila)
        for (int col = fila + 1; col <= n; ++col) {
            prbGrabar->setValue(prbGrabar->value() + 1);
            if (!tramos.Cerrado(col, fila))
                continue;
            // Group, unit and quantity come from the cell's own text, so each section keeps what
            // it was closed with. horasAntes is the field's present value, the same in every row.
            const GrillaTramos::Cierre cierre = GrillaTramos::LeerCierre(tramos.Texto(col, fila));
            lote << Llamada(QStringLiteral("Modelos_Paradas_Inhab_Tmp_Insert"))
                        .Texto(Empresa)
                        .Texto(Servicio)
                        .Texto(tramos.CodigoParada(fila))
                        .Texto(tramos.CodigoParada(col))
                        .Texto(QString())
                        .Texto(QString())
                        .Texto(usuario)
                        .Texto(horasAntes)
                        .Texto(cierre.Grupo)
                        .Texto(cierre.Unidad)
                        .Texto(cierre.Cantidad);
            if (lote.Largo() > I::kLargoMaximoLote) {
                if (app->EjecutarSQL(lote) == -1) {
                    prbGrabar->hide();
                    FuncionesVarias::MostrarMensaje(
                        QStringLiteral("Ha ocurrido un error en la grabación de la temporal de Agencias Grupos"));
                    return;
                }
                // Only the rows already sent are dropped; the deletion is not repeated, or it
                // would remove them from the table.
                lote.Vaciar();
            }
        }
    // Added even when no section is closed. The batch is then just the deletion and this call,
    // which is how reopening everything gets saved.
    lote << Llamada(QStringLiteral("Modelos_Paradas_Inhab_Alta"))
                .Texto(Empresa)
                .Texto(Servicio)
                .Texto(QString())
                .Texto(QString())
                .Texto(app->Usuario);
    const RespuestaGrabacion respuesta = RespuestaGrabacion::Grabar(*app, lote);
    prbGrabar->hide();
    if (respuesta.EstadoRespuesta() == RespuestaGrabacion::Estado::Rechazada) {
        FuncionesVarias::MostrarMensaje(respuesta.Mensaje() + QLatin1Char(' ') + QString::number(respuesta.Codigo()));
        return;
    }
    // An answer neither refused nor accepted also leaves the dialog open, with its changes still
    // pending.
    if (!respuesta.Aceptada())
        return;
    CambiosGuardados();
    FuncionesVarias::MostrarMensaje(QStringLiteral("Se han realizado las modificaciones con éxito"), vb::vbInformation);
    Descargar();
}

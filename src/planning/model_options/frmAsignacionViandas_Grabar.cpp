// The meal types dialog's save, one call per marked row (model mode reads
// each answer), and its leaving, which asks while there are changes.
#include "frmAsignacionViandas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "db/Odbc.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmAsignacionViandas_GrabarInterno {

// Shows the wait cursor for as long as the object lives. Qt stacks override cursors, so the one
// set here needs exactly one restore, which the destructor gives on any way out of the scope.
struct Reloj {
    Reloj() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Reloj() { QApplication::restoreOverrideCursor(); }
};

} // namespace frmAsignacionViandas_GrabarInterno
} // namespace

// Stops at the first row whose delivery place yields no code, tells the user and opens that cell
// for editing. Grabar runs it before the first call goes out, so a missing place leaves nothing
// half stored.
bool frmAsignacionViandas::ValidarLugares()
{
    vaSpread* g = grdRel;
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        // A removed row goes whatever its place.
        if (g->GetText(RMarca, fila) == QLatin1String("D") || !CodigoLugar(g->GetText(RLugar, fila)).isEmpty())
            continue;
        Plataforma::MsgBox(QStringLiteral("El lugar de entrega es requerido para todos los tramos."), vb::vbInformation,
                           windowTitle());
        g->SetActiveCell(RLugar, fila);
        g->setFocus();
        // The grid counts rows and columns from 1 and its model from 0: row 3 is model row 2.
        g->edit(g->model()->index(fila - 1, RLugar - 1));
        return false;
    }
    return true;
}

// Compares the row with the originals kept in its own cells. The place is compared by code, not by
// the text shown, and an edit put back to its first value counts as no change.
bool frmAsignacionViandas::Cambiada(int fila) const
{
    const vaSpread* g = grdRel;
    return CodigoLugar(g->GetText(RLugar, fila)) != g->GetText(RLugarOriginal, fila).trimmed()
           || g->GetText(RViandaId, fila).trimmed() != g->GetText(RViandaOriginal, fila).trimmed();
}

// Turns the day-first Fecha into the month-first text the calls take: day 25 of month 3 goes out
// as 03/25, with the year and the time after it. Seconds are accepted on the way in and dropped on
// the way out.
QString frmAsignacionViandas::FechaLlamada() const
{
    const QString fecha = Fecha.trimmed();
    for (const char* formato : {"dd/MM/yyyy HH:mm", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy H:mm"}) {
        const QDateTime salida = QDateTime::fromString(fecha, QLatin1String(formato));
        if (salida.isValid())
            return salida.toString(QStringLiteral("MM/dd/yyyy HH:mm"));
    }
    // As the board wrote it: day and month exchanged, the time kept.
    return fecha.mid(3, 2) + QLatin1Char('/') + fecha.left(2) + QLatin1Char('/') + fecha.mid(6, 4) + QLatin1Char(' ')
           + fecha.right(5);
}

// Sends one row and reads its answer. On a refusal falla carries the text for Grabar to show; on a
// driver error it stays empty, so no second message appears. cantidad changes only when a row is
// accepted and so holds the last accepted count.
bool frmAsignacionViandas::GrabarFilaModelo(int fila, bool quitar, bool primera, std::optional<int>& cantidad, QString& falla)
{
    ClsAplicacion* app = Aplicacion();
    const vaSpread* g = grdRel;
    // Removal and insertion take the same ten arguments in the same order; only the procedure's
    // name differs. The last one is -1 when primera is set and 0 otherwise.
    const Llamada llamada =
        Llamada(quitar ? QStringLiteral("Modelos_Tramos_Calidades_Viandas_Del") : QStringLiteral("Modelos_Tramos_Calidades_Viandas_Ins"))
            .Entero(g->GetText(REntidad, fila).trimmed().toLongLong())
            .Entero(g->GetText(ROrden, fila).trimmed().toLongLong())
            .Texto(g->GetText(ROrigen, fila).trimmed())
            .Texto(g->GetText(RDestino, fila).trimmed())
            .Texto(g->GetText(RCalidad, fila).trimmed())
            .Entero(g->GetText(RViandaId, fila).trimmed().toLongLong())
            .Texto(CodigoLugar(g->GetText(RLugar, fila)))
            .Texto(Empresa)
            .Texto(app->Usuario)
            .Entero(primera ? -1 : 0);
    if (!app->ConsultarSQL(llamada))
        // A driver error (shown already) stops the save; no answer row does not.
        return app->RetornoEjecucion() != Db::SQL_ERROR;
    const RespuestaGrabacion r = RespuestaGrabacion::Leer(*app, true, {"Error", "Descripcion"});
    if (!r.Aceptada()) {
        falla = r.Mensaje().isEmpty() ? QStringLiteral("No se pudo grabar el tipo de vianda") : r.Mensaje();
        return false;
    }
    cantidad = app->Campo(QStringLiteral("CantidadViandas")).trimmed().toInt();
    return true;
}

// Builds a batch of one or two calls: a removed row sends the removal, a new one the insertion,
// and a stored row that changed sends both, removal first.
bool frmAsignacionViandas::GrabarFilaServicio(int fila, bool quitar, bool reemplazar)
{
    ClsAplicacion* app = Aplicacion();
    const vaSpread* g = grdRel;
    // The nine arguments both calls share. The call comes in by value, so the removal can put the
    // row's id ahead of them.
    const auto argumentos = [&](Llamada llamada) {
        return llamada.Entero(g->GetText(REntidad, fila).trimmed().toLongLong())
            .Texto(g->GetText(ROrigen, fila).trimmed())
            .Texto(g->GetText(RDestino, fila).trimmed())
            .Texto(g->GetText(RCalidad, fila).trimmed())
            .Entero(g->GetText(RViandaId, fila).trimmed().toLongLong())
            .Texto(CodigoLugar(g->GetText(RLugar, fila)))
            .Texto(Empresa)
            .Texto(app->Usuario)
            .Texto(FechaLlamada());
    };
    const auto quitarFila = [&] {
        return argumentos(Llamada(QStringLiteral("Servicios_Tramos_Calidades_Viandas_Del")).Entero(g->GetText(RId, fila).trimmed().toLongLong()));
    };
    LoteLlamadas lote;
    if (quitar || reemplazar)
        lote << quitarFila();
    if (!quitar)
        lote << argumentos(Llamada(QStringLiteral("Servicios_Tramos_Calidades_Viandas_Ins")));
    // The removal and the new meal of a changed row go together or not at all.
    return app->EjecutarSQL(lote) != -1;
}

// Walks the grid and sends the rows marked D or I, and those marked U that really differ. Each row
// sent is deleted or unmarked at once, so after a failure halfway the marks left are exactly the
// work still to do.
bool frmAsignacionViandas::Grabar()
{
    namespace I = frmAsignacionViandas_GrabarInterno;
    if (!ValidarLugares())
        return false;
    // Held in an optional so that the cursor can be given back before a message or the closing,
    // not just at the end of the function.
    std::optional<I::Reloj> reloj(std::in_place);
    vaSpread* g = grdRel;
    bool huboMarca = false;
    bool llamo = false;
    std::optional<int> cantidad;
    // The step is left out of the header because a deletion moves the next row up: after deleting
    // row 2 of 3, the old row 3 is the new row 2 and must be looked at under the same number.
    for (int fila = 1; fila <= g->MaxRows();) {
        const QString marca = g->GetText(RMarca, fila).trimmed();
        if (marca.isEmpty()) {
            ++fila;
            continue;
        }
        const bool primera = !huboMarca;
        huboMarca = true;
        const bool quitar = marca == QLatin1String("D");
        const bool cambiada = Cambiada(fila);
        if (!quitar && marca != QLatin1String("I") && !(marca == QLatin1String("U") && cambiada)) {
            ++fila;
            continue;
        }
        llamo = true;
        QString falla;
        // In service mode a U row without an id has nothing stored to remove, so it goes as a
        // plain insertion.
        const bool seguir = m_porModelo ? GrabarFilaModelo(fila, quitar, primera, cantidad, falla)
                                        : GrabarFilaServicio(fila, quitar,
                                                             marca == QLatin1String("U") && !g->GetText(RId, fila).trimmed().isEmpty());
        if (!seguir) {
            reloj.reset();
            if (!falla.isEmpty())
                FuncionesVarias::MostrarMensaje(falla);
            // What went is stored: the editor counts it, and a new try sends only the rest.
            if (m_porModelo && cantidad)
                InformarCantidad(*cantidad);
            return false;
        }
        if (quitar) {
            g->DeleteRows(fila, 1);
            continue;
        }
        // What was sent becomes the row's new original, so Cambiada answers false until the next
        // edit.
        g->SetText(RMarca, fila, QString());
        g->SetText(RLugarOriginal, fila, CodigoLugar(g->GetText(RLugar, fila)));
        g->SetText(RViandaOriginal, fila, g->GetText(RViandaId, fila));
        ++fila;
    }
    reloj.reset();
    if (m_porModelo && llamo)
        InformarCantidad(cantidad.value_or(0));
    // The changes are declared saved before closing, since leaving asks while there are any.
    CambiosGuardados();
    close();
    return true;
}

// Writes the count into the calling window's field by its name; opened without a caller, it does
// nothing.
void frmAsignacionViandas::InformarCantidad(int cantidad)
{
    if (Ventana* editor = Llamador())
        editor->Fijar("txtCantViandas", QString::number(cantidad));
}


/*
 * Shows the agencies of one dated service with a commission tick each and saves the ticks in one
 * batch. Form_Load copies every loaded mark into a hidden ValorAux column, FilasAEnviar compares
 * the two to choose the rows, and Grabar sends both the old and the new mark. The column positions
 * in m_col are found once, during loading, so the other methods rely on Form_Load having run.
 * Exito keeps the outcome of the last save.
 */
#include "frmServiciosComisionAgencias.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmServiciosComisionAgenciasHist.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "pricing/ComunPrecios.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosComisionAgenciasInterno {

// Same order as the Columna enum, since Form_Load uses one index for both. The last one, ValorAux,
// names the column that Form_Load adds itself.
const char* const kEncabezados[] = {"Codigo", "Agencia", "Comision", "SobreTasa", "ValorAux"};

} // namespace frmServiciosComisionAgenciasInterno
} // namespace

frmServiciosComisionAgencias::frmServiciosComisionAgencias(QWidget* padre)
    : Ventana(padre, QStringLiteral("Comisiones x Servicios y Agencias"))
{
    txtEmpresa = Control<QLineEdit>("txtEmpresa");
    txtModelo = Control<QLineEdit>("txtModelo");
    txtFecha = Control<QLineEdit>("txtFecha");
    for (QLineEdit* t : {txtEmpresa, txtModelo, txtFecha})
        t->setReadOnly(true);
    txtFecha->setMinimumWidth(130);
    grdAgencias = Control<vaSpread>("grdAgencias");
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Fila({"Empresa", txtEmpresa, "Servicio", txtModelo, "Fecha", txtFecha, F::Estirar()}),
                       F::Control(grdAgencias).Estira(1),
                       F::Botones({cmdHistorial}, {cmdAceptar, cmdCancelar}),
                   }));
    resize(720, 520);
    connect(cmdHistorial, &QPushButton::clicked, this, &frmServiciosComisionAgencias::Historial);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (Grabar())
            close();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
}

bool frmServiciosComisionAgencias::Form_Load()
{
    namespace I = frmServiciosComisionAgenciasInterno;
    txtEmpresa->setText(Empresa);
    txtModelo->setText(Servicio);
    txtFecha->setText(FechaDMA);
    vaSpread* g = grdAgencias;
    Aplicacion()->CargarSQL2(
        g, Llamada(QStringLiteral("Agencias_Empresas_Servicios_Gri")).Texto(Empresa).Texto(Servicio).Texto(Salida()), false,
        false, true);
    g->SetOperationMode(ModoOperacion::Normal);
    // Adds one hidden column at the end and writes its name in row 0, the header row. If the
    // server sends 4 columns it becomes number 5. This has to precede the loop below, which finds
    // ValorAux by that header.
    g->SetMaxCols(g->MaxCols() + 1);
    g->SetText(g->MaxCols(), 0, QLatin1String(I::kEncabezados[ValorAux]));
    g->SetColHidden(g->MaxCols(), true);
    for (int c = 0; c < CantidadColumnas; ++c) {
        QString nombre = QLatin1String(I::kEncabezados[c]);
        m_col[c] = FuncionesVarias::GrillaBuscarColumna(g, nombre);
    }
    const int filas = g->MaxRows();
    if (filas < 1 || m_col[Comision] < 1)
        return true;
    // Only the mark is the user's.
    g->Celdas(1, 1, g->MaxCols(), filas).SetLock(true);
    // Follows the lock of the whole grid; in the opposite order the tick boxes would end up locked
    // too.
    g->Celdas(m_col[Comision], 1, m_col[Comision], filas)
        .SetCellType(TipoCelda::Casilla)
        .SetTypeCheckText(QString())
        .SetTypeCheckCenter(true)
        .SetTypeHAlign(AlineacionH::Centro)
        .SetLock(false);
    for (int fila = 1; fila <= filas; ++fila) {
        // Keeps the mark as loaded, so a later edit of Comision can be told from the original
        // value.
        g->SetText(m_col[ValorAux], fila, Texto(Comision, fila));
        // The comparison is on text: 1.50 turns bold and blue, 0.00 stays plain.
        if (m_col[SobreTasa] > 0 && Texto(SobreTasa, fila).trimmed() != QLatin1String("0.00"))
            g->Celda(m_col[SobreTasa], fila).SetFontBold(true).SetForeColor(QColor(0, 0, 255));
    }
    return true;
}

QString frmServiciosComisionAgencias::Salida() const { return ComunPrecios::SalidaDelLlamador(Fecha); }

QString frmServiciosComisionAgencias::Texto(Columna c, int fila) const
{
    // A column that was not found reads as empty text, so callers need no check of their own.
    return m_col[c] > 0 ? grdAgencias->GetText(m_col[c], fila) : QString();
}

QList<int> frmServiciosComisionAgencias::FilasAEnviar() const
{
    QList<int> filas;
    for (int fila = 1; fila <= grdAgencias->MaxRows(); ++fila) {
        const QString valor = Texto(Comision, fila).trimmed();
        // Changes from 0 to 1 and from 1 to 0 are sent, and so is a 1 left as it was; only an
        // unchanged mark other than 1 is left out.
        if (valor != Texto(ValorAux, fila).trimmed() || valor == QLatin1String("1"))
            filas << fila;
    }
    return filas;
}

bool frmServiciosComisionAgencias::Grabar()
{
    ClsAplicacion& app = *Aplicacion();
    // The save calls carry at most the first three characters of the company: "ABCD" would go as
    // "ABC".
    const QString empresa = Empresa.trimmed().left(3);
    // Anything but 1, an empty cell included, counts as 0.
    const auto marca = [](const QString& texto) { return texto.trimmed() == QLatin1String("1") ? 1 : 0; };
    LoteLlamadas lote;
    // Clearing the working rows comes first, then the selected rows, then the call that applies
    // them; the order must be kept.
    lote << Llamada(QStringLiteral("Agencias_Empresas_Servicios_Tmp_Del"));
    for (const int fila : FilasAEnviar())
        lote << Llamada(QStringLiteral("Agencias_Empresas_Servicios_Tmp_Ins"))
                    .Texto(empresa)
                    .Texto(Texto(Codigo, fila))
                    .Texto(Servicio)
                    .Texto(Salida())
                    .Entero(marca(Texto(ValorAux, fila)))
                    .Entero(marca(Texto(Comision, fila)))
                    .Texto(app.Usuario);
    lote << Llamada(QStringLiteral("Agencias_Empresas_Servicios_Ins")).Texto(empresa).Texto(Servicio).Texto(Salida()).Texto(app.Usuario);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QList<RespuestaGrabacion> respuestas = RespuestaGrabacion::GrabarLote(app, lote);
    // Restored before the outcome is examined, so a failure message does not appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    // The batch answers one row, the applying call's.
    Exito = respuestas.size() == 1 && respuestas.first().Aceptada();
    // An empty answer list also leaves Exito false, but there is no answer to report from, so no
    // message is shown here.
    if (!Exito && !respuestas.isEmpty())
        respuestas.first().Informar(QStringLiteral("No se pudieron grabar las comisiones"));
    return Exito;
}

void frmServiciosComisionAgencias::Historial()
{
    frmServiciosComisionAgenciasHist historial(this);
    historial.Empresa = Empresa;
    historial.Servicio = Servicio;
    // Passes the converted departure, the same form the calls of this window use, and not the raw
    // Fecha.
    historial.Fecha = Salida();
    historial.Tipo = QStringLiteral("SE");
    Plataforma::MostrarModal(&historial);
}

ZOLM_VENTANA(frmServiciosComisionAgencias)

#include "moc_frmServiciosComisionAgencias.cpp"

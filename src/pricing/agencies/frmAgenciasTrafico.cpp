/*
 * Lists the traffic offices of one dated service or one service model, lets the user tick them and
 * writes the ticked ones back in a batch. DeServicio() picks the mode in both Form_Load and
 * Grabar, so reading and saving use the same family of procedures. The opener sets the properties
 * before loading, since Form_Load takes its texts and call arguments from them. Grabar keeps no
 * list of edits: it rereads the grid and sends the complete assignment. Accepting closes the
 * window only after Grabar returns true.
 */
#include "frmAgenciasTrafico.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/vaSpread.h"
#include "pricing/ComunPrecios.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

frmAgenciasTrafico::frmAgenciasTrafico(QWidget* padre) : Ventana(padre, QStringLiteral("Agencias de Trafico"))
{
    auto* fraDatos = Control<QGroupBox>("fraDatos");
    txtEmpresa = Control<QLineEdit>("txtEmpresa");
    txtServicio = Control<QLineEdit>("txtServicio");
    txtFecha = Control<QLineEdit>("txtFecha");
    for (QLineEdit* t : {txtEmpresa, txtServicio, txtFecha})
        t->setReadOnly(true);
    lblFecha = Control<QLabel>("lblFecha", QStringLiteral("Fecha"));
    Picture1 = Control<QLabel>("Picture1");
    // This label is never shown: it only holds the pixmap that Form_Load copies into the cells the
    // user may not change.
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(14, 14));
    Picture1->hide();
    grdAgencias = Control<vaSpread>("grdAgencias");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    namespace F = Formulario;
    F::Poner(fraDatos, F::Fila({"Empresa", txtEmpresa, "Servicio", txtServicio, lblFecha, txtFecha, F::Estirar()}));
    F::Poner(this, F::Columna({fraDatos, F::Control(grdAgencias).Estira(1), F::Botones({}, {cmdAceptar, cmdCancelar})}));
    resize(700, 480);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (!Grabar())
            return;
        // Has to come before close(): the grid is watched for changes, and the ticks just saved
        // would otherwise still count as pending.
        CambiosGuardados();
        close();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    VigilarCambios({grdAgencias});
}

// Finds a column by its header in the loaded grid, so the code does not depend on the order of the
// server's columns. Callers treat a result below 1 as not found.
int frmAgenciasTrafico::Columna(const char* encabezado) const
{
    QString nombre = QLatin1String(encabezado);
    return FuncionesVarias::GrillaBuscarColumna(grdAgencias, nombre);
}

bool frmAgenciasTrafico::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    txtEmpresa->setText(Empresa);
    txtServicio->setText(Servicio);
    vaSpread* g = grdAgencias;
    if (DeServicio()) {
        // FechaDMA is only for display; the calls carry Fecha, converted by SalidaDelLlamador.
        txtFecha->setText(FechaDMA);
        app.CargarSQL(g,
                      Llamada(QStringLiteral("Servicios_Agencias_Trafico_Grilla"))
                          .Texto(Empresa)
                          .Texto(Servicio)
                          .Texto(ComunPrecios::SalidaDelLlamador(Fecha))
                          .Texto(app.Empresa)
                          .Texto(app.Legajo),
                      false, false);
    } else {
        txtFecha->hide();
        lblFecha->hide();
        app.CargarSQL(g,
                      Llamada(QStringLiteral("Modelos_Agencias_Trafico_Grilla"))
                          .Texto(Empresa)
                          .Texto(Servicio)
                          .Texto(app.Empresa)
                          .Texto(app.Legajo),
                      false, false);
    }
    g->SetOperationMode(ModoOperacion::Normal);
    g->SetSelectBlockOptions(0);
    const int filas = g->MaxRows();
    const int asignado = Columna("Asignado");
    // With no rows or no mark column there is nothing to format, and the load still counts as
    // done.
    if (filas < 1 || asignado < 1)
        return true;
    const QColor fondo = palette().color(QPalette::Light);
    const QColor borde(192, 192, 192);
    // Shades and locks a run of adjacent columns over all rows. If Codigo is column 1 and
    // Descripcion column 3, columns 1 to 3 are locked; if the first is not found (0) or lies after
    // the last, nothing is touched.
    const auto fijas = [&](int desde, int hasta) {
        if (desde > 0 && hasta >= desde)
            g->Celdas(desde, 1, hasta, filas).SetBackColor(fondo).SetCellBorder(LadoBorde::Contorno, borde, EstiloBorde::Solido).SetLock(true);
    };
    fijas(Columna("Codigo"), Columna("Descripcion"));
    fijas(Columna("Usuario"), Columna("Fecha"));
    for (int fila = 1; fila <= filas; ++fila) {
        // Only an exact 0 or 1 becomes a tick box. Other text, an empty cell included, gets the
        // locked picture.
        const QString valor = g->GetText(asignado, fila).trimmed();
        if (valor == QLatin1String("0") || valor == QLatin1String("1")) {
            g->Celda(asignado, fila)
                .SetCellType(TipoCelda::Casilla)
                .SetTypeCheckText(QString())
                .SetTypeCheckCenter(true)
                .SetLock(false);
        } else {
            // Assigned in a way this window cannot change (the service's own office).
            g->Celda(asignado, fila)
                .SetCellType(TipoCelda::Imagen)
                .SetTypePictPicture(Picture1->pixmap())
                .SetTypePictCenter(true)
                .SetBackColor(fondo)
                .SetCellBorder(LadoBorde::Contorno, borde, EstiloBorde::Solido)
                .SetLock(true);
        }
    }
    return true;
}

bool frmAgenciasTrafico::Grabar()
{
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdAgencias;
    const int asignado = Columna("Asignado");
    const int codigo = Columna("Codigo");
    LoteLlamadas lote;
    // The order of the batch matters: first the working rows are cleared, then one call adds each
    // assigned office, and the applying call goes last. With nothing ticked the first and last
    // calls are still sent, so an assignment can be emptied.
    lote << Llamada(DeServicio() ? QStringLiteral("Servicios_Agencias_Trafico_Tmp_Delete")
                                 : QStringLiteral("Modelos_Agencias_Trafico_Tmp_Delete"));
    for (int fila = 1; fila <= g->MaxRows() && asignado > 0 && codigo > 0; ++fila) {
        // Empty or non-numeric text converts to 0 and is skipped. Any other number is sent, so an
        // office holding 2, which Form_Load shows as a locked picture, stays in the assignment
        // along with the ticked ones.
        if (g->GetText(asignado, fila).trimmed().toLongLong() == 0)
            continue;
        const QString agencia = g->GetText(codigo, fila);
        if (DeServicio())
            lote << Llamada(QStringLiteral("Servicios_Agencias_Trafico_Tmp_Insert"))
                        .Texto(Empresa)
                        .Texto(Servicio)
                        .Texto(ComunPrecios::SalidaDelLlamador(Fecha))
                        .Texto(agencia)
                        .Texto(app.Usuario);
        else
            lote << Llamada(QStringLiteral("Modelos_Agencias_Trafico_Tmp_Insert"))
                        .Texto(Empresa)
                        .Texto(Servicio)
                        .Texto(agencia)
                        .Texto(app.Usuario);
    }
    if (DeServicio())
        lote << Llamada(QStringLiteral("Servicios_Agencias_Trafico_Insert")).Texto(Empresa).Texto(Servicio).Texto(ComunPrecios::SalidaDelLlamador(Fecha));
    else
        lote << Llamada(QStringLiteral("Modelos_Agencias_Trafico_Insert"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QList<RespuestaGrabacion> respuestas =
        RespuestaGrabacion::GrabarLote(app, lote, FormaRespuesta{.Codigo = "Error", .Mensaje = "Texto"});
    QApplication::restoreOverrideCursor();
    // No answer at all counts as a failure, so the window stays open with its ticks.
    if (respuestas.isEmpty())
        return false;
    // The first answer decides the result; the text given here is for a refusal.
    return respuestas.first().Informar(QStringLiteral("No se pudieron asignar las agencias de tráfico"));
}

ZOLM_VENTANA(frmAgenciasTrafico)

#include "moc_frmAgenciasTrafico.cpp"

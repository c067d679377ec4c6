/*
 * Warns about promotions that clash with the one being searched, and tells the caller whether to
 * go on. The static method runs the search, builds the window on the stack only when rows are
 * pending, and passes it the open statement through sql. Verificar then fills the grid and blocks
 * until the user closes it.
 */
#include "frmServiciosPromocionesCoincidencias.h"

#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmServiciosPromocionesCoincidencias::frmServiciosPromocionesCoincidencias(QWidget* padre)
    : Ventana(padre, QStringLiteral("Promociones coincidentes o solapadas"))
{
    lblCoinciden = Control<QLabel>("lblCoinciden", QStringLiteral("Esta/s promociones coinciden con la actual"));
    lblSolapar = Control<QLabel>(
        "lblSolapar",
        QStringLiteral("Iguales promociones no se pueden solapar, por favor, modifique la vigencia, el horario o los días"));
    QFont negrita = lblSolapar->font();
    negrita.setBold(true);
    lblSolapar->setFont(negrita);
    lblSolapar->setStyleSheet(QStringLiteral("color: #C00000"));
    grdPromociones = Control<vaSpread>("grdPromociones");
    grdPromociones->SetMaxRows(0);
    grdPromociones->SetMaxCols(0);
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({lblCoinciden, F::Control(grdPromociones).Estira(1), lblSolapar, F::Botones({}, {cmdVolver})}));
    resize(820, 360);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

void frmServiciosPromocionesCoincidencias::Verificar()
{
    // An unset sql leaves the grid at 0 rows, which the caller reads as no coincidence, so it must
    // be assigned before this call.
    if (!sql)
        return;
    Aplicacion()->CargarSQLMR(grdPromociones, false, true, *sql, false);
    if (grdPromociones->MaxRows() > 0)
        Plataforma::MostrarModal(this);
}

bool frmServiciosPromocionesCoincidencias::HayPromocionesCoincidentes(const Llamada& busqueda, QWidget* padre)
{
    // The window and its grid only for a first result set with rows.
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    // A failed call and an empty first result set both give false, without a window being built.
    if (!app.EjecutarSQLMR(busqueda) || app.FilasPendientes() == 0)
        return false;
    frmServiciosPromocionesCoincidencias coincidencias(padre);
    coincidencias.sql = Sentencia::Pendiente();
    coincidencias.Verificar();
    // Read after the modal window has closed but while the object still exists, as the grid
    // belongs to it.
    return coincidencias.grdPromociones->MaxRows() > 0;
}

ZOLM_VENTANA(frmServiciosPromocionesCoincidencias)

#include "moc_frmServiciosPromocionesCoincidencias.cpp"

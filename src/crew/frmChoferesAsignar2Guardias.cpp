/*
 * Asks whether the open guard shifts of one person may be closed, listing them read-only above an
 * accept and a cancel button. The constructor builds an empty grid, FormatearGrilla gives it its
 * columns and headings, and CargarDatosIniciales copies in the rows waiting in the application
 * object. Formatting has to come first, because loading writes to nine columns that it does not
 * create. The answer stays in Aceptar, which starts false, so closing the window without pressing
 * either button counts as a refusal.
 */
#include "frmChoferesAsignar2Guardias.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "platform/vaSpread.h"
#include "ui/RegistroVentanas.h"

frmChoferesAsignar2Guardias::frmChoferesAsignar2Guardias(QWidget* padre)
    : Ventana(padre, QStringLiteral("Guardias"))
{
    Label = Control<QLabel>("Label");
    Label->setWordWrap(true);
    grdEmpleados = Control<vaSpread>("grdEmpleados");
    grdEmpleados->SetMaxRows(0);
    grdEmpleados->SetMaxCols(0);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Label);
    todo->addWidget(grdEmpleados, 1);
    todo->addLayout(botones);
    resize(620, 320);

    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        Aceptar = true;
        close();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        Aceptar = false;
        close();
    });
    // Part of the caller's question: the shifts ticked are its answer, not work to keep.
    NoSonCambios({grdEmpleados});
}

void frmChoferesAsignar2Guardias::FormatearGrilla()
{
    static const char* const encabezados[] = {"id",    "Emp",   "O.Traf",      "Código",  "Descripción",
                                              "Desde", "Hasta", "FechaSalida", "Servicio"};
    grdEmpleados->SetMaxCols(9);
    for (int c = 1; c <= 9; ++c)
        grdEmpleados->SetText(c, 0, QString::fromUtf8(encabezados[c - 1]));
    // Widths of the visible columns 2 to 7, hence the offset of two: column 5, the description,
    // takes anchos[3], which is 22.
    const double anchos[] = {4, 4, 6, 22, 14, 14};
    for (int c = 2; c <= 7; ++c)
        grdEmpleados->SetColWidth(c, anchos[c - 2]);
    // Hidden columns keep their text, so the caller can still read the id, departure and service
    // of a shift.
    for (int c : {1, 8, 9})
        grdEmpleados->SetColHidden(c, true);
}

void frmChoferesAsignar2Guardias::CargarDatosIniciales()
{
    // Field names in the same order as the headings in FormatearGrilla; the two arrays have to
    // change together.
    static const char* const columnas[] = {"id",    "Emp",   "OfiTraf",     "Codigo",  "Descripcion",
                                           "Desde", "Hasta", "FechaSalida", "Servicio"};
    ClsAplicacion& app = *Aplicacion();
    grdEmpleados->SetMaxRows(0);
    const int cantidad = app.cantidad();
    for (int i = 0; i < cantidad; ++i) {
        const int fila = grdEmpleados->MaxRows() + 1;
        grdEmpleados->SetMaxRows(fila);
        for (int c = 1; c <= 9; ++c)
            grdEmpleados->SetText(c, fila, app.Campo(QLatin1String(columnas[c - 1])));
        app.MoveNext();
    }
    if (grdEmpleados->MaxRows() > 0)
        grdEmpleados->Celdas(1, 1, grdEmpleados->MaxCols(), grdEmpleados->MaxRows()).SetLock(true);
    grdEmpleados->SetOperationMode(ModoOperacion::SoloLectura);
}

ZOLM_VENTANA(frmChoferesAsignar2Guardias)

#include "moc_frmChoferesAsignar2Guardias.cpp"

/*
 * Shows the models that use a journey and records in Continuar whether the user wants to go on.
 * The caller sets CodigoRecorrido, calls CargarGrillaModelos while the result set is pending,
 * shows the window only if there is something to list, and then reads Continuar.
 */
#include "frmRecorridosEnModelo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"
#include "ui/EstiloNegrita.h"

frmRecorridosEnModelo::frmRecorridosEnModelo(QWidget* padre) : Ventana(padre, QStringLiteral("Atención"))
{
    Image1 = Control<QLabel>("Image1");
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    Label1 = Control<QLabel>("Label1", QStringLiteral("Atención: El recorrido                          está siendo "
                                                      "utilizado por los siguientes modelos:"));
    lblRecorrido = Control<QLabel>("lblRecorrido");
    EstiloNegrita::Fijar(lblRecorrido);
    grdModelos = Control<vaSpread>("grdModelos");
    Label2 = Control<QLabel>("Label2", QStringLiteral("¿Desea continuar?"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    // The code stands in the gap the caption leaves for it.
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As a child of the caption the code label is placed in the caption's own coordinates, outside
    // any layout, so it moves along with the text.
    lblRecorrido->setParent(Label1);
    lblRecorrido->move(Label1->fontMetrics().horizontalAdvance(QStringLiteral("Atención: El recorrido  ")), 0);
    // Keeps the whole caption on view, with 8 pixels to spare; a narrower label would also clip
    // the code label inside it.
    Label1->setMinimumWidth(Label1->fontMetrics().horizontalAdvance(Label1->text()) + 8);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Image1);
    arriba->addWidget(Label1, 1, Qt::AlignVCenter);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Label2);
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(arriba);
    capa->addWidget(grdModelos, 1);
    capa->addLayout(botones);
    resize(560, 320);
    // Both buttons only hide the window, so the object is still there for the caller to read the
    // answer.
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        Continuar = true;
        hide();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        Continuar = false;
        hide();
    });
    NoSonCambios({this});
}

// With no models it returns false and sets Continuar to true, so the caller can go on without
// asking. With 3 models it returns true and leaves Continuar as it was, false in a new window,
// until accept is pressed.
bool frmRecorridosEnModelo::CargarGrillaModelos()
{
    FuncionesVarias::CentrarFormulario(this, false);
    lblRecorrido->setText(CodigoRecorrido);
    // No layout sizes this label, so it must be fitted to the new code by hand or a longer code
    // would be cut off.
    lblRecorrido->adjustSize();
    ClsAplicacion* app = Aplicacion();
    app->CargarSQLMR(grdModelos, false, true, Sentencia::Pendiente(), false);
    app->HayMasResultados(true);
    if (grdModelos->MaxRows() == 0)
        Continuar = true;
    return grdModelos->MaxRows() > 0;
}

ZOLM_VENTANA(frmRecorridosEnModelo)

#include "moc_frmRecorridosEnModelo.cpp"

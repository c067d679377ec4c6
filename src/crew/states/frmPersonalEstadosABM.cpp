/*
 * Edits one staff state in one of three modes and saves it with a single database call. Form_Load
 * fills the homologation combo and, outside add mode, the state's fields, then adapts the controls
 * to the mode. ColorElegido holds the colour that will be saved, while the label only displays it,
 * so code that changes one has to refresh the other. Accepting runs ValidarEstado and then
 * GrabarEstado, and the caller learns the outcome through its Exito property, written just before
 * the window closes.
 */
#include "frmPersonalEstadosABM.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "EstadoPersonal.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmPersonalEstadosABMInterno {

// Flags travel as the texts "1" and "0", the same form CargarEstado compares against when it reads
// them back.
QString Bandera(const QCheckBox* casilla) { return casilla->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace frmPersonalEstadosABMInterno
} // namespace

frmPersonalEstadosABM::frmPersonalEstadosABM(QWidget* padre)
    : Ventana(padre, QStringLiteral("Estados personal"), QStringLiteral("Personal"))
{
    fraDatos = Control<QGroupBox>("fraDatos");
    txtCodigo = Control<fpText>("txtCodigo");
    txtCodigo->setMaxLength(4);
    txtCodigo->setMaximumWidth(60);
    txtDescripcion = Control<fpText>("txtDescripcion");
    txtDescripcion->setMaxLength(30);
    chkPorDefecto = Control<QCheckBox>("chkPorDefecto", QStringLiteral("Por &Defecto"));
    chkAsignable = Control<QCheckBox>("chkAsignable", QStringLiteral("Asi&gnable"));
    chkAnulado = Control<QCheckBox>("chkAnulado", QStringLiteral("An&ulado"));
    lblColor = Control<QLabel>("lblColor");
    lblColor->setFixedSize(48, 22);
    lblColor->setFrameShape(QFrame::Box);
    lblColor->setAutoFillBackground(true);
    cmdSeleccionarColor = Control<QPushButton>("cmdSeleccionarColor", QStringLiteral("..."));
    cmdSeleccionarColor->setToolTip(QStringLiteral("Selección de colores"));
    cmdSeleccionarColor->setFixedWidth(32);
    cmbHomologados = Control<CuadroCombo>("cmbHomologados");
    cmbHomologados->setEditable(false);
    cmbHomologados->setMinimumContentsLength(24);
    CommonDialog1 = new QColorDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    // Volver takes the place of Aceptar and Cancelar in consult mode; Form_Load swaps them.
    cmdVolver->hide();

    namespace F = Formulario;
    F::Poner(fraDatos, F::Campos({
                           {"Código", txtCodigo},
                           {"Descripción", txtDescripcion},
                           {"", F::Fila({chkPorDefecto, chkAsignable, chkAnulado, F::Estirar()})},
                           {"Color", F::Fila({lblColor, cmdSeleccionarColor, F::Estirar()})},
                           {"Estado Liquidador de Horas", cmbHomologados},
                       }));
    F::Poner(this, F::Columna({fraDatos, F::Botones({}, {cmdAceptar, cmdCancelar, cmdVolver})}));
    resize(460, 240);

    // The clicked signal answers the user only. setChecked does not emit it, so CargarEstado can
    // tick the box without triggering the rules of a default state and calls PorDefectoCambiado
    // itself when they apply.
    connect(chkPorDefecto, &QCheckBox::clicked, this, &frmPersonalEstadosABM::PorDefectoCambiado);
    connect(cmdSeleccionarColor, &QPushButton::clicked, this, &frmPersonalEstadosABM::SeleccionarColor);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (ValidarEstado())
            GrabarEstado();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &frmPersonalEstadosABM::Salir);
    connect(cmdVolver, &QPushButton::clicked, this, &frmPersonalEstadosABM::Salir);
    VigilarCambios({fraDatos});
}

bool frmPersonalEstadosABM::Form_Load()
{
    NEEDED1::ConfigurarTexto(txtCodigo, false);
    NEEDED1::ConfigurarTexto(txtDescripcion, false);
    MostrarColor(0);
    CargarEstado();
    // This has to follow CargarEstado, which clears and refills the combo: an index set earlier
    // would be lost. If the text is not in the list, findText gives -1 and the combo shows
    // nothing.
    if (TipoOperacion == 0) {
        cmbHomologados->setCurrentIndex(cmbHomologados->findText(QStringLiteral("No Homologado")));
        chkAsignable->setChecked(true);
    } else {
        // The code identifies the state to the save call, so it can be typed only when adding.
        txtCodigo->setEnabled(false);
    }
    if (TipoOperacion == 2) {
        fraDatos->setEnabled(false);
        cmdAceptar->hide();
        cmdCancelar->hide();
        cmdVolver->show();
    }
    return true;
}

// Reads one call that returns several results in order: first the names for the combo, then the
// state itself. Add mode sends an empty code and stops after the combo.
void frmPersonalEstadosABM::CargarEstado()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada diseno = Llamada(QStringLiteral("frmPersonalEstadosABM_Design")).Texto(TipoOperacion == 0 ? QString() : Codigo);
    cmbHomologados->clear();
    if (app.ConsultarSQLMR(false, diseno, false))
        for (int i = 0, n = app.cantidad(); i < n; ++i, app.MoveNext())
            cmbHomologados->addItem(app.Campo(1).trimmed());
    // The order of these conditions matters: HayMasResultados moves on to the next result, and
    // only then can the pending statement be read as the state's row.
    if (TipoOperacion != 0 && app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        txtCodigo->setText(app.Campo(QStringLiteral("Codigo")));
        txtDescripcion->setText(app.Campo(QStringLiteral("Descripcion")));
        const qint64 color = EstadosPersonal::NumeroDeTexto(app.Campo(QStringLiteral("Color")));
        // Without a stored colour ColorElegido stays 0, and ValidarEstado will then ask for one
        // before a modification is saved.
        if (color != 0) {
            ColorElegido = color;
            MostrarColor(color);
        }
        chkAsignable->setChecked(app.Campo(QStringLiteral("Asignable")).trimmed() == QLatin1String("1"));
        chkAnulado->setChecked(app.Campo(QStringLiteral("Anulado")).trimmed() == QLatin1String("1"));
        const bool porDefecto = app.Campo(QStringLiteral("PorDefecto")).trimmed() == QLatin1String("1");
        const QString homologado = app.Campo(QStringLiteral("Homologado")).trimmed();
        // MatchFixedString ignores case, so a stored name differing only in capitals still finds
        // its entry. An unknown name leaves the combo without a choice, and an empty text would be
        // saved.
        cmbHomologados->setCurrentIndex(cmbHomologados->findText(homologado, Qt::MatchFixedString));
        chkPorDefecto->setChecked(porDefecto);
        // Runs after the flags are loaded because it overrides them: a default state ends up
        // white, assignable and not annulled whatever was stored, with those controls locked.
        if (porDefecto)
            PorDefectoCambiado();
    }
    // The remaining results are read to the end so that none is left pending on the shared
    // application object.
    while (app.HayMasResultados()) {
    }
}

// Only paints the label; ColorElegido is left to the caller. The tooltip shows the colour number,
// or nothing for 0.
void frmPersonalEstadosABM::MostrarColor(qint64 color)
{
    QPalette paleta = lblColor->palette();
    paleta.setColor(QPalette::Window, EstadosPersonal::ColorDeNumero(color));
    lblColor->setPalette(paleta);
    lblColor->setToolTip(color == 0 ? QString() : QString::number(color));
}

// Applies the rules of the default state according to the box. Ticking it fixes colour and flags
// and locks their controls. Clearing it unlocks them and drops the colour to 0, so the earlier
// colour does not come back and the user has to pick one again before saving.
void frmPersonalEstadosABM::PorDefectoCambiado()
{
    const bool porDefecto = chkPorDefecto->isChecked();
    if (porDefecto) {
        ColorElegido = EstadosPersonal::kBlanco;
        chkAsignable->setChecked(true);
        chkAnulado->setChecked(false);
    } else {
        ColorElegido = 0;
    }
    MostrarColor(ColorElegido);
    cmdSeleccionarColor->setEnabled(!porDefecto);
    chkAsignable->setEnabled(!porDefecto);
    chkAnulado->setEnabled(!porDefecto);
}

void frmPersonalEstadosABM::SeleccionarColor()
{
    // The dialog object is reused, so a chosen colour is put back as its starting point; with none
    // chosen, the dialog keeps its last one.
    if (ColorElegido != 0)
        CommonDialog1->setCurrentColor(EstadosPersonal::ColorDeNumero(ColorElegido));
    // A cancelled dialog changes nothing.
    if (Plataforma::MostrarModal(CommonDialog1) != QDialog::Accepted)
        return;
    const qint64 color = EstadosPersonal::NumeroDeColor(CommonDialog1->currentColor());
    // White is refused before ColorElegido is touched, so the previous colour stays both shown and
    // chosen.
    if (color == EstadosPersonal::kBlanco) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El color blanco está designado para utilizarse con el estado "
                                                       "por defecto.  Por favor, seleccione otro color"));
        return;
    }
    ColorElegido = color;
    MostrarColor(color);
    // The colour is not typed into a field, so the change is reported by hand.
    MarcarCambio();
}

// Checks code, description and colour in that order and stops at the first failure, so the user
// sees one message at a time. The code is measured without outer spaces: " AB " passes as "AB",
// while "A" and "ABC" are refused.
bool frmPersonalEstadosABM::ValidarEstado()
{
    const QString codigo = txtCodigo->text().trimmed();
    if (codigo.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar un código válido"));
        txtCodigo->setFocus();
        return false;
    }
    if (codigo.size() != 2) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El código debe tener 2 caracteres"));
        txtCodigo->setFocus();
        return false;
    }
    if (txtDescripcion->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una descripción válida"));
        txtDescripcion->setFocus();
        return false;
    }
    if (ColorElegido == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un color válido"));
        return false;
    }
    return true;
}

// Mode 0 is sent as "A" and any other as "M". The texts go by position, so their order is part of
// the call's contract.
void frmPersonalEstadosABM::GrabarEstado()
{
    using namespace frmPersonalEstadosABMInterno;
    const Llamada grabar = Llamada(QStringLiteral("Personal_Estados2_ABM2"))
                               .Texto(TipoOperacion == 0 ? QStringLiteral("A") : QStringLiteral("M"))
                               .Texto(txtCodigo->text().trimmed())
                               .Texto(txtDescripcion->text())
                               .Texto(QString::number(ColorElegido))
                               .Texto(Bandera(chkAsignable))
                               .Texto(Bandera(chkPorDefecto))
                               .Texto(Bandera(chkAnulado))
                               .Texto(cmbHomologados->currentText());
    // On failure the window stays open with its data and Exito is not written, so the user can
    // correct and try again.
    if (!RespuestaGrabacion::Grabar(*Aplicacion(), grabar).Informar(QStringLiteral("No se pudo grabar el estado")))
        return;
    if (Ventana* lista = Llamador())
        lista->Fijar("Exito", true);
    // The edits are declared saved before close, so the closing window no longer has unsaved
    // changes to ask about.
    CambiosGuardados();
    close();
}

// Shared by Cancelar and Volver. PuedeSalir may refuse, and then neither the caller's Exito nor
// the window is touched.
void frmPersonalEstadosABM::Salir()
{
    if (!PuedeSalir())
        return;
    if (Ventana* lista = Llamador())
        lista->Fijar("Exito", false);
    close();
}

ZOLM_VENTANA(frmPersonalEstadosABM)

#include "moc_frmPersonalEstadosABM.cpp"

/*
 * Shows one bus's current state beside a grid of the states it may take, and saves the one picked
 * together with an observation. The caller sets the text properties first; Form_Load then copies
 * them into the controls and fills the grid. A pick travels from Gr_EstMic through TomarEstado
 * into LblEstNue, and Aceptar reads it back from that label. Aceptar and Cancelar each write the
 * caller's Exito before closing.
 */
#include "frmMicrosEstados.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Unidades.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmMicrosEstados::frmMicrosEstados(QWidget* padre)
    : Ventana(padre, QStringLiteral("Cambio Estado Micro"))
{
    // Alt+F4 is "&Cancelar", which also tells the register nothing changed.
    Opciones.AltF4 = TeclaAltF4::Nada;
    Opciones.AlSalirConCambios = {QStringLiteral(" ¿ Desea cancelar la operación ? "), vb::vbYesNo | vb::vbExclamation,
                                  QStringLiteral("Atención")};
    LblEstAct = Control<QLabel>("LblEstAct");
    LblEstNue = Control<QLabel>("LblEstNue");
    lblNroInterno = Control<QLabel>("lblNroInterno");
    lblContador = Control<QLabel>("lblContador");
    for (QLabel* valor : {LblEstAct, LblEstNue, lblNroInterno})
        valor->setFrameShape(QFrame::StyledPanel);
    Gr_EstMic = Control<vaSpread>("Gr_EstMic");
    txtObservaciones = Control<QPlainTextEdit>("txtObservaciones");
    // Tab moves on to the grid instead of typing a tab character, which the tab order set below
    // relies on.
    txtObservaciones->setTabChangesFocus(true);
    // At 96 dpi a pixel is 15 twips, so 1000 twips come to about 67 pixels.
    txtObservaciones->setFixedHeight(FuncionesVarias::TwipsAPixeles(1000, this, Qt::Vertical));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    auto* datos = new QFormLayout;
    datos->addRow(QStringLiteral("Nro Interno"), lblNroInterno);
    datos->addRow(QStringLiteral("Estado Actual"), LblEstAct);
    datos->addRow(QStringLiteral("Nuevo Estado "), LblEstNue);
    auto* observacion = new QLabel(QStringLiteral("&Observaciones"), this);
    observacion->setBuddy(txtObservaciones);
    auto* contador = new QHBoxLayout;
    contador->addStretch();
    contador->addWidget(new QLabel(QStringLiteral("Caracteres restantes:"), this));
    contador->addWidget(lblContador);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addWidget(Gr_EstMic, 1);
    todo->addWidget(observacion);
    todo->addWidget(txtObservaciones);
    todo->addLayout(contador);
    todo->addLayout(botones);
    resize(440, 420);

    Gr_EstMic->installEventFilter(this);
    setTabOrder(txtObservaciones, Gr_EstMic);
    setTabOrder(Gr_EstMic, cmdAceptar);
    setTabOrder(cmdAceptar, cmdCancelar);
    // Rows count from 1, so a click reported with row 0 or less takes no state.
    connect(Gr_EstMic, &vaSpread::Click, this, [this](int, int fila) {
        if (fila > 0)
            TomarEstado();
    });
    // Taken on key release, when an arrow key has already moved the active row.
    connect(Gr_EstMic, &vaSpread::KeyUp, this, [this](int*, int) { TomarEstado(); });
    connect(txtObservaciones, &QPlainTextEdit::textChanged, this, &frmMicrosEstados::ObservacionCambiada);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmMicrosEstados::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmMicrosEstados::Cancelar);
    // The state taken from the list and the observations.
    VigilarCambios({txtObservaciones});
}

bool frmMicrosEstados::Form_Load()
{
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    LblEstAct->setText(EstadoActual);
    lblNroInterno->setText(NroInterno);
    // Cut before it is set, so a longer stored text already fits the limit when
    // ObservacionCambiada sees it.
    txtObservaciones->setPlainText(Observaciones.left(LargoObservacion));
    ObservacionCambiada();
    // The first column of this result has to be the state, because TomarEstado reads column 1.
    Aplicacion()->CargarSQL(Gr_EstMic, Llamada(QStringLiteral("Micros_Estados_Disponibles_Gri")).Texto(Empresa),
                                   false, true);
    Gr_EstMic->horizontalHeader()->setStretchLastSection(true);
    return true;
}

// Reaching the grid by Tab is enough to take its active row, with no click needed. The event still
// goes on to the base class and the grid.
bool frmMicrosEstados::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Gr_EstMic && evento->type() == QEvent::FocusIn)
        TomarEstado();
    return Ventana::eventFilter(objeto, evento);
}

// Alt+F4 runs the same path as the cancel button and returns before the base class sees the key.
void frmMicrosEstados::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_F4 && (evento->modifiers() & Qt::AltModifier)) {
        Cancelar();
        evento->accept();
        return;
    }
    Ventana::keyPressEvent(evento);
}

void frmMicrosEstados::showEvent(QShowEvent* evento)
{
    Ventana::showEvent(evento);
    // The list takes its state when the user goes to it, not by opening.
    txtObservaciones->setFocus();
    txtObservaciones->moveCursor(QTextCursor::End);
}

// Runs on focus, click and key release. A row outside 1 to MaxRows, as in an empty grid, leaves
// the label alone. Only a state other than EstadoActual marks a change, and going back to the
// current one does not remove the mark here.
void frmMicrosEstados::TomarEstado()
{
    const int fila = Gr_EstMic->ActiveRow();
    if (fila >= 1 && fila <= Gr_EstMic->MaxRows()) {
        LblEstNue->setText(Gr_EstMic->GetText(1, fila).trimmed());
        if (LblEstNue->text() != EstadoActual)
            MarcarCambio();
    }
}

// Keeps the text within the limit and shows what is left: 200 characters give 55, while a paste
// that makes 260 is cut to 255 and gives 0.
void frmMicrosEstados::ObservacionCambiada()
{
    QString texto = txtObservaciones->toPlainText();
    if (texto.size() > LargoObservacion) {
        texto.truncate(LargoObservacion);
        // Without the block, setPlainText would raise textChanged and enter this method again. It
        // also resets the cursor, hence the move to the end.
        const QSignalBlocker bloqueo(txtObservaciones);
        txtObservaciones->setPlainText(texto);
        txtObservaciones->moveCursor(QTextCursor::End);
    }
    lblContador->setText(QString::number(LargoObservacion - texto.size()));
}

void frmMicrosEstados::Aceptar()
{
    // An empty label means no state was taken, so the current one is sent again and only the
    // observation can differ.
    const QString estado = LblEstNue->text().isEmpty() ? EstadoActual : LblEstNue->text();
    ClsAplicacion& app = *Aplicacion();
    // If saving fails the window stays open with its contents, and Exito is not touched.
    if (!Unidades::Grabar(app,
                          Llamada(QStringLiteral("Micros_Estados_Cambiar2"))
                              .Texto(Empresa)
                              .Texto(NumeroChasis)
                              .Texto(estado)
                              .Texto(txtObservaciones->toPlainText())
                              .Texto(app.Usuario),
                          QStringLiteral("No se pudo cambiar el estado de la unidad.")))
        return;
    if (Ventana* llamador = Llamador())
        llamador->Fijar("Exito", true);
    CambiosGuardados();
    close();
}

void frmMicrosEstados::Cancelar()
{
    // A refusal to leave keeps the window open and tells the caller nothing.
    if (!PuedeSalir())
        return;
    if (Ventana* llamador = Llamador())
        llamador->Fijar("Exito", false);
    close();
}

ZOLM_VENTANA(frmMicrosEstados)

#include "moc_frmMicrosEstados.cpp"

/*
 * Edits or displays the legal conditions text of one company. The caller sets Empresa and
 * TipoOperacion before the form loads; Form_Load then picks the buttons for that mode, fetches the
 * stored text unless one is being added, and marks the form unchanged. From there each change of
 * the text recolours the counter and, at the limit, starts a short blink driven by a timer.
 * Grabar, Cancelar and Salir note in m_saliendo that they are the ones closing, and closeEvent
 * uses that to settle what Cancelo() tells the caller.
 */
#include "frmBoletosRutinasCondicionesLegalesABM.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include "CuadroTexto.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "ui/ColorWindows.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/ImagenesPlanificacion.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmBoletosRutinasCondicionesLegalesABMInterno {

// Windows colour values keep red in the lowest byte: 0x80FF is red 255, green 128, blue 0, which
// gives the orange.
const QColor kAmarillo = ColorDeWindows(0xE0FFFF);
const QColor kNaranja = ColorDeWindows(0x80FF);
const QColor kRojo = ColorDeWindows(0xFF);

// Labels and frames do not paint their own background by default, so the new palette colour would
// not show without the auto fill.
void PintarFondo(QWidget* control, const QColor& fondo)
{
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::Window, fondo);
    control->setPalette(paleta);
    control->setAutoFillBackground(true);
}

} // namespace frmBoletosRutinasCondicionesLegalesABMInterno
} // namespace

frmBoletosRutinasCondicionesLegalesABM::frmBoletosRutinasCondicionesLegalesABM(QWidget* padre)
    : Ventana(padre, QStringLiteral("Condiciones Legales"))
{
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblEmpresa->setAutoFillBackground(true);
    QPalette amarillo = lblEmpresa->palette();
    amarillo.setColor(QPalette::Window, ColorDeWindows(0xC0FFFF));
    lblEmpresa->setPalette(amarillo);
    lblEmpresa->setFrameShape(QFrame::Panel);
    lblEmpresa->setFrameShadow(QFrame::Sunken);
    lblEmpresa->setMinimumWidth(260);
    txtTexto = Control<CuadroTexto>("txtTexto");
    txtTexto->SetLargoMaximo(LargoMaximo);
    txtTexto->SetSaltos(true);
    txtTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fraContador = Control<QFrame>("fraContador");
    lblCaracteres = Control<QLabel>("lblCaracteres", QStringLiteral("0"));
    lblDe = Control<QLabel>("lblDe", QStringLiteral("de"));
    // TextoCambiado reads this number back as the maximum for its percentages, so the label must
    // hold a plain integer.
    lblMaxChar = Control<QLabel>("lblMaxChar", QString::number(LargoMaximo));
    lblDe2 = Control<QLabel>("lblDe2", QStringLiteral("caracteres"));
    tmrContador = new QTimer(this);
    tmrContador->setObjectName(QStringLiteral("tmrContador"));
    tmrContador->setInterval(250);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));
    // All three start hidden; Design shows the ones that belong to the mode.
    for (QPushButton* boton : {cmdAceptar, cmdCancelar, cmdSalir})
        boton->hide();
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles");
    cmdCopiarAlPortapapeles->setIcon(ImagenesPlanificacion::Copiar());
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar al Portapapeles"));
    cmdCopiarAlPortapapeles->setFixedWidth(30);

    namespace F = Formulario;
    F::Poner(fraContador, F::Fila({lblCaracteres, lblDe, lblMaxChar, lblDe2}).Margenes(4, 1, 4, 1));
    F::Poner(this, F::Columna({F::Fila({"Empresa", lblEmpresa, F::Estirar()}), "Condiciones Legales:",
                               F::Control(txtTexto).Estira(1), F::Fila({F::Estirar(), fraContador}),
                               F::Botones({cmdCopiarAlPortapapeles}, {cmdAceptar, cmdCancelar, cmdSalir})}));
    resize(760, 520);

    // Connected before any text is loaded, so filling the box can pass through TextoCambiado just
    // as typing does.
    connect(txtTexto, &QPlainTextEdit::textChanged, this, &frmBoletosRutinasCondicionesLegalesABM::TextoCambiado);
    connect(tmrContador, &QTimer::timeout, this, &frmBoletosRutinasCondicionesLegalesABM::tmrContador_Timer);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmBoletosRutinasCondicionesLegalesABM::Grabar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmBoletosRutinasCondicionesLegalesABM::Cancelar);
    connect(cmdSalir, &QPushButton::clicked, this, &frmBoletosRutinasCondicionesLegalesABM::Salir);
    Opciones.AlSalirConCambios = DeseaContinuar();
    VigilarCambios({txtTexto});
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this, [this] {
        QClipboard* portapapeles = QApplication::clipboard();
        portapapeles->clear();
        portapapeles->setText(txtTexto->Texto());
    });
}

frmBoletosRutinasCondicionesLegalesABM::~frmBoletosRutinasCondicionesLegalesABM() = default;

// CambiosGuardados has to come last: loading the text may mark the form as changed, and without
// this the user would be asked about edits never made.
bool frmBoletosRutinasCondicionesLegalesABM::Form_Load()
{
    Design();
    CargarDatosIniciales();
    CambiosGuardados();
    return true;
}

bool frmBoletosRutinasCondicionesLegalesABM::Design()
{
    // Reading offers only cmdSalir and locks the box; the other modes offer Aceptar and Cancelar.
    // Any value besides Modificar and Consultar gets the title for adding.
    if (TipoOperacion == Consultar) {
        setWindowTitle(QStringLiteral("Condiciones Legales - Consultar"));
        cmdSalir->show();
        cmdSalir->setEnabled(true);
        txtTexto->SetBloqueado(true);
    } else {
        setWindowTitle(TipoOperacion == Modificar ? QStringLiteral("Condiciones Legales - Modificar")
                                                  : QStringLiteral("Condiciones Legales - Agregar"));
        for (QPushButton* boton : {cmdAceptar, cmdCancelar}) {
            boton->show();
            boton->setEnabled(true);
        }
    }
    return true;
}

void frmBoletosRutinasCondicionesLegalesABM::CargarDatosIniciales()
{
    lblEmpresa->setText(Empresa);
    // A company being added has no stored text to fetch, so only its name is shown.
    if (TipoOperacion != Modificar && TipoOperacion != Consultar)
        return;
    ClsAplicacion& app = *Aplicacion();
    const Llamada obtener = Llamada(QStringLiteral("Boletos_Rutinas_CondicionesLegales_Obtener")).Texto(Empresa);
    if (app.ConsultarSQL(obtener) && app.cantidad() > 0) {
        txtTexto->SetTexto(app.Campo(QStringLiteral("Texto")));
        lblCaracteres->setText(QString::number(txtTexto->Texto().size()));
    }
}

void frmBoletosRutinasCondicionesLegalesABM::TextoCambiado()
{
    namespace I = frmBoletosRutinasCondicionesLegalesABMInterno;
    MarcarCambio();
    const int largo = int(txtTexto->Texto().size());
    const int maximo = lblMaxChar->text().toInt();
    lblCaracteres->setText(QString::number(largo));
    QColor tinta = palette().color(QPalette::ButtonText);
    bool negrita = false;
    // Integer arithmetic avoids rounding. With a maximum of 8000, red starts at 7600 characters
    // and orange at 7200; 7199 keeps the normal ink. Red is tested first because 7600 also meets
    // the orange condition. Ink and weight are set on each change, so deleting text brings the
    // normal look back.
    if (largo * 100 >= maximo * 95) {
        tinta = I::kRojo;
        negrita = true;
    } else if (largo * 100 >= maximo * 90) {
        tinta = I::kNaranja;
        negrita = true;
    }
    QPalette paleta = lblCaracteres->palette();
    paleta.setColor(QPalette::WindowText, tinta);
    lblCaracteres->setPalette(paleta);
    QFont fuente = lblCaracteres->font();
    fuente.setBold(negrita);
    lblCaracteres->setFont(fuente);
    // Each change made at the limit restarts the blink from its first yellow phase. Reading is
    // excluded, as a full text would otherwise blink just by being opened.
    if (largo >= LargoMaximo && TipoOperacion != Consultar) {
        m_parpadeo = 0;
        tmrContador->start();
        PintarContador(I::kAmarillo);
    }
}

void frmBoletosRutinasCondicionesLegalesABM::PintarContador(const QColor& fondo)
{
    // The list type is spelled out because the elements mix QFrame and QLabel pointers, from which
    // no common type can be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{fraContador, lblCaracteres, lblMaxChar, lblDe, lblDe2})
        frmBoletosRutinasCondicionesLegalesABMInterno::PintarFondo(control, fondo);
}

// TextoCambiado has already painted the counter yellow. Tick 1 paints the face colour, tick 2
// yellow, and tick 3 the face colour again and stops the timer: two flashes in about 750 ms.
void frmBoletosRutinasCondicionesLegalesABM::tmrContador_Timer()
{
    namespace I = frmBoletosRutinasCondicionesLegalesABMInterno;
    ++m_parpadeo;
    const QColor cara = QApplication::palette().color(QPalette::Button);
    PintarContador(m_parpadeo % 2 == 1 ? cara : I::kAmarillo);
    if (m_parpadeo > 2) {
        tmrContador->stop();
        PintarContador(cara);
    }
}

// Returns false, leaving the window open with the text intact, when the user declines to save an
// empty text, the call fails or the database answers with an error.
bool frmBoletosRutinasCondicionesLegalesABM::Grabar()
{
    const QString texto = txtTexto->Texto();
    if (texto.isEmpty()
        && Plataforma::MsgBox(QStringLiteral("No hay texto ingresado en las condiciones legales\n¿Desea guardar, de todos modos?"),
                              vb::vbQuestion | vb::vbYesNo, QStringLiteral("Validación"), this)
               == vb::vbNo)
        return false;
    ClsAplicacion& app = *Aplicacion();
    // The two empty texts fill the places between the company and the conditions; the arguments go
    // in this order.
    const Llamada abm = Llamada(QStringLiteral("Boletos_Rutinas_CondicionesLegales_ABM"))
                            .Texto(TipoOperacion == Agregar ? QStringLiteral("A") : QStringLiteral("M"))
                            .Texto(Empresa)
                            .Texto(QString())
                            .Texto(QString())
                            .Texto(texto)
                            .Texto(Aplicacion()->Usuario);
    if (!app.ConsultarSQL(abm))
        return false;
    // The call can succeed and still carry a refusal in its row: a non-zero Error stops the save
    // and shows Mensaje. A blank Error converts to 0 and counts as success.
    if (app.Campo(QStringLiteral("Error")).trimmed().toInt() != 0) {
        FuncionesVarias::MostrarMensaje(app.Campo(QStringLiteral("Mensaje")));
        return false;
    }
    // The flags and CambiosGuardados must precede close(), because closeEvent runs inside it: it
    // checks for unsaved changes and would turn an unannounced close into a cancel.
    m_cancelo = false;
    m_saliendo = true;
    CambiosGuardados();
    close();
    return true;
}

void frmBoletosRutinasCondicionesLegalesABM::Cancelar()
{
    if (!PuedeSalir())
        return;
    // Set here because closeEvent leaves m_cancelo alone once m_saliendo is true.
    m_cancelo = true;
    m_saliendo = true;
    close();
}

// Leaves m_cancelo as it is, so returning from reading is not reported as a cancel.
void frmBoletosRutinasCondicionesLegalesABM::Salir()
{
    m_saliendo = true;
    close();
}

void frmBoletosRutinasCondicionesLegalesABM::closeEvent(QCloseEvent* e)
{
    // The close box asks before typed text is lost, and is a cancel: the
    // list has nothing new to read.
    if (!PuedeSalir()) {
        e->ignore();
        return;
    }
    // Still false when none of the form's own buttons started the close, as with the title bar's
    // close box.
    if (!m_saliendo)
        m_cancelo = true;
    m_saliendo = false;
    // A blink may still be running when the window closes.
    tmrContador->stop();
    Ventana::closeEvent(e);
}

ZOLM_VENTANA(frmBoletosRutinasCondicionesLegalesABM)

#include "moc_frmBoletosRutinasCondicionesLegalesABM.cpp"

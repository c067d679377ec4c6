/*
 * Collects keystrokes into a ticket reading and pre-boards the passenger it belongs to. Key
 * presses reach Tecla through the event filter on the child widgets or through keyPressEvent on
 * the dialog; it hands characters to LeerBoleto, and Enter starts ProcesarLectura. That method
 * takes the number out of the reading, looks it up among the rows of the service given by Empresa,
 * Servicio and Fecha, and sends the pre-boarding batch. Each outcome is shown in the window, which
 * then waits for the next reading.
 */
#include "frmServiciosEmbarcarLectorBarra.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosEmbarcarLectorBarraInterno {
// Most characters one reading can collect, used both as the field's limit and in LeerBoleto. The
// longest valid reading, nine digits with a start and a stop character, takes 11.
constexpr int LargoLectura = 20;
}  // namespace frmServiciosEmbarcarLectorBarraInterno
}  // namespace

frmServiciosEmbarcarLectorBarra::frmServiciosEmbarcarLectorBarra(QWidget* padre)
    : Ventana(padre, QStringLiteral("Preembarque Internacionales"), QStringLiteral("Servicios en Venta"))
{
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    for (QLabel* l : {lblEmpresa, lblServicio, lblFecha}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(120);
    }
    txtBoleto = Control<QLineEdit>("txtBoleto");
    txtMuestra = Control<QLineEdit>("txtMuestra");
    // The dialog collects the characters itself: neither field types them.
    for (QLineEdit* t : {txtBoleto, txtMuestra}) {
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
    }
    txtBoleto->setMaxLength(frmServiciosEmbarcarLectorBarraInterno::LargoLectura);
    QFont grande = txtMuestra->font();
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    txtMuestra->setFont(grande);
    lblMensaje = Control<QLabel>("lblMensaje");
    lblMensaje->setMinimumWidth(380);
    lblMensaje->setWordWrap(true);
    QFont negrita = lblMensaje->font();
    negrita.setBold(true);
    lblMensaje->setFont(negrita);
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Volver"));
    cmdCancelar->setToolTip(QStringLiteral("Volver Menu Anterior"));

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Campos({{"Empresa", lblEmpresa, "Servicio", lblServicio}, {"Fecha", lblFecha, "", ""}}),
                               F::Campos({{"Boleto", txtBoleto}, {"Última lectura", txtMuestra}}), lblMensaje,
                               F::Botones({}, {cmdCancelar})}));
    // Runs after the layout is built, since findChildren only returns widgets that exist by then.
    // Without the filter, a focused button would get the reader's Enter or a space itself.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    connect(cmdCancelar, &QPushButton::clicked, this, &Ventana::Descargar);
}

bool frmServiciosEmbarcarLectorBarra::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    // The labels only display the three properties; ProcesarLectura uses the properties
    // themselves, so they must be set before the form loads and stay unchanged while it reads.
    lblEmpresa->setText(Empresa);
    lblServicio->setText(Servicio);
    lblFecha->setText(Fecha);
    return true;
}

QString frmServiciosEmbarcarLectorBarra::NumeroBoleto(const QString& lectura)
{
    QString n = lectura.trimmed();
    if (n.isEmpty())
        return {};
    // Drops at most one leading character, so "A123456B" gives "123456" and a bare "123456" is
    // kept whole. The test against 127 treats digits of other scripts, which isDigit accepts, as
    // not being digits.
    if (!n.front().isDigit() || n.front().unicode() > 127)
        n.remove(0, 1);
    // A reading of a single letter is empty by now, and back() must not be called on an empty
    // string.
    if (n.isEmpty())
        return {};
    if (!n.back().isDigit() || n.back().unicode() > 127)
        n.chop(1);
    // Nine digits pass and ten are refused.
    if (n.isEmpty() || n.size() >= 10)
        return {};
    // Catches what is left after one character has gone from each end: "**123*" has become "*123"
    // and gives an empty result.
    for (QChar c : n)
        if (c < u'0' || c > u'9')
            return {};
    return n;
}

void frmServiciosEmbarcarLectorBarra::LeerBoleto(int codigo)
{
    if (codigo == 13) {
        ProcesarLectura();
        return;
    }
    // Characters beyond the limit are dropped without notice until Enter ends the reading.
    if (txtBoleto->text().size() < frmServiciosEmbarcarLectorBarraInterno::LargoLectura)
        txtBoleto->setText(txtBoleto->text() + QChar(codigo));
}

void frmServiciosEmbarcarLectorBarra::Informar(const QString& muestra, const QString& mensaje, bool error)
{
    txtMuestra->setText(muestra);
    lblMensaje->setStyleSheet(error ? QStringLiteral("color: red;") : QStringLiteral("color: blue;"));
    lblMensaje->setText(mensaje);
}

void frmServiciosEmbarcarLectorBarra::ProcesarLectura()
{
    const QString lectura = txtBoleto->text().trimmed();
    // Cleared before any check, so whichever way this method ends the next reading starts empty.
    txtBoleto->clear();
    const QString numero = NumeroBoleto(lectura);
    if (numero.isEmpty())
        return Informar(lectura, QStringLiteral("Número de boleto no válido."), true);

    ClsAplicacion* app = Aplicacion();
    QDateTime salida;
    // The first format that parses wins, with the day before the month: "03/04/2024 10:00" is 3
    // April, while "12/25/2024 10:00" fails as day first and is read as 25 December. If none fits,
    // the text of Fecha is sent as it stands.
    for (const QString& formato : {QStringLiteral("dd/MM/yyyy HH:mm"), QStringLiteral("MM/dd/yyyy HH:mm"),
                                   QStringLiteral("dd/MM/yyyy")})
        if (!salida.isValid())
            salida = QDateTime::fromString(Fecha.trimmed(), formato);
    Llamada consulta(QStringLiteral("Servicios_PasajerosInt_Grilla10"));
    consulta.Texto(Empresa).Texto(Servicio);
    if (salida.isValid())
        consulta.FechaHora(salida);
    else
        consulta.Texto(Fecha);
    consulta.Texto(app->Agencia);
    QString identidad;
    bool hallado = false, preembarcado = false;
    if (app->ConsultarSQL(consulta)) {
        app->MoveFirst();
        // The match is on text, so leading zeros count: "0012" doesn't find "12". The values
        // needed later are copied from the current row into locals before the loop ends.
        for (int i = 0; i < app->cantidad(); ++i, app->MoveNext())
            if (app->Campo(QStringLiteral("Boleto")).trimmed() == numero) {
                hallado = true;
                preembarcado = app->Campo(QStringLiteral("Prebase")).trimmed() == QLatin1String("1");
                identidad = app->Campo(QStringLiteral("Identidad")).trimmed();
                break;
            }
    }
    if (!hallado)
        return Informar(lectura, QStringLiteral("Boleto ") + numero + QStringLiteral(" no pertenece al Servicio."), true);
    // A ticket read twice isn't sent again, and it is reported in blue as information, not in red
    // as an error.
    if (preembarcado)
        return Informar(numero, QStringLiteral("Boleto ") + numero + QStringLiteral(" ya fue pre embarcado."), false);

    LoteLlamadas lote;
    // The three calls travel as one batch, in this order, and get one answer. The passenger is
    // identified by the Identidad of the row found, not by the ticket number.
    lote << Llamada(QStringLiteral("Servicios_PasajerosInt_Preemb_Tmp_Del")).Texto(QStringLiteral("0"))
         << Llamada(QStringLiteral("Servicios_PasajerosInt_Preemb_Tmp_Ins"))
                .Texto(QStringLiteral("A"))
                .Texto(app->Usuario)
                .Texto(identidad)
                .Texto(QString())
                .Texto(QString())
                .Texto(QString())
                .Entero(0)
                .Texto(QString())
                .Texto(QStringLiteral("0"))
         << Llamada(QStringLiteral("Servicios_PasajerosInt_Preemb_Ins")).Texto(QStringLiteral("0"));
    const RespuestaGrabacion r = RespuestaGrabacion::Grabar(*app, lote);
    if (!r.Aceptada()) {
        // The reading was cleared at the start, so after a failure the ticket has to be read
        // again.
        Informar(lectura, QStringLiteral("Error al preembarcar boleto ") + numero, true);
        r.Informar(QStringLiteral("Error al preembarcar boleto ") + numero);
        return;
    }
    Informar(numero, QStringLiteral("Boleto ") + numero + QStringLiteral(" pre embarcado."), false);
}

bool frmServiciosEmbarcarLectorBarra::Tecla(QKeyEvent* evento)
{
    // Combinations with Ctrl or Alt are left to the controls, so the button's Alt shortcut still
    // works.
    if (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        LeerBoleto(13);
        return true;
    }
    const QString texto = evento->text();
    // Tab and Escape give no printable text and go on to their usual handling. A space is
    // printable, so it joins the reading and doesn't press a focused button.
    if (texto.size() != 1 || !texto.at(0).isPrint())
        return false;
    LeerBoleto(texto.at(0).unicode());
    return true;
}

bool frmServiciosEmbarcarLectorBarra::eventFilter(QObject* objeto, QEvent* evento)
{
    // The dialog sees typed characters before its controls.
    if (evento->type() == QEvent::KeyPress && Tecla(static_cast<QKeyEvent*>(evento)))
        return true;
    // Keys that Tecla declines, and events of other kinds, follow their normal course.
    return Ventana::eventFilter(objeto, evento);
}

void frmServiciosEmbarcarLectorBarra::keyPressEvent(QKeyEvent* evento)
{
    // Covers keys that arrive at the dialog itself, as the filter is installed only on its
    // children. A key declined at a child may be passed up to here and is simply declined again;
    // one that was taken there was stopped by the filter, so no character is collected twice.
    if (Tecla(evento))
        return;
    Ventana::keyPressEvent(evento);
}

ZOLM_VENTANA(frmServiciosEmbarcarLectorBarra)

#include "moc_frmServiciosEmbarcarLectorBarra.cpp"

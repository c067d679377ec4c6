/*
 * Shows a proposed announcement in one or two text boxes and saves those that differ from it.
 * SetearSeAnunciaA stores the codes and calls Design, which reads the proposal through
 * CargarAnuncio; with no proposal the dialog is never shown modally. m_propuesto holds the
 * reference text of each box, and MarcarCambios compares against it to set m_cambiado, which
 * drives the highlighting, the saving and the question on closing. A successful save moves the
 * reference to the saved text, so comparing again clears the mark.
 */
#include "frmServiciosComentariosBoletos.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "CuadroTexto.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "ui/ColorWindows.h"
#include "ui/EstiloNegrita.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosComentariosBoletosInterno {

const QString kTitulo = QStringLiteral("Atencion");

// Returns the same field so that it can wrap the Control call that creates it. NoFocus keeps the
// Tab key moving between boxes and buttons only.
QLineEdit* SoloLectura(QLineEdit* campo)
{
    campo->setReadOnly(true);
    campo->setFocusPolicy(Qt::NoFocus);
    campo->setMaximumWidth(90);
    return campo;
}

// Both boxes get the same limits, so a text accepted in one would be accepted in the other.
void PrepararCaja(CuadroTexto* caja)
{
    caja->SetLargoMaximo(frmServiciosComentariosBoletos::LargoAnuncio);
    caja->SetCaracteresRechazados(QStringLiteral("~'"));
    caja->setFixedHeight(70);
}

} // namespace frmServiciosComentariosBoletosInterno
} // namespace

frmServiciosComentariosBoletos::frmServiciosComentariosBoletos(QWidget* padre)
    : Ventana(padre, QStringLiteral("Comentarios a Boletos"))
{
    namespace I = frmServiciosComentariosBoletosInterno;
    Label106 = Control<QLabel>("Label106", QStringLiteral("Empresa"));
    txtEmpresa = I::SoloLectura(Control<QLineEdit>("txtEmpresa"));
    lblTitulo_0 = Control<QLabel>("lblTitulo_0", QStringLiteral("Servicio"));
    txtServicio = I::SoloLectura(Control<QLineEdit>("txtServicio"));
    LA_servi = Control<QLabel>("LA_servi", QStringLiteral("Se anuncia a "));
    txtComentario = Control<CuadroTexto>("txtComentario");
    fraBotonesSimple = Control<QFrame>("fraBotonesSimple");
    cmdAceptarSimple = Control<QPushButton>("cmdAceptarSimple", QStringLiteral("&Aceptar"));
    cmdCancelarSimple = Control<QPushButton>("cmdCancelarSimple", QStringLiteral("&Cancelar"));
    fraDerecha = Control<QWidget>("fraDerecha");
    Label10 = Control<QLabel>("Label10", QStringLiteral("Empresa"));
    txtEmpresa2 = I::SoloLectura(Control<QLineEdit>("txtEmpresa2"));
    lblTitulo_10 = Control<QLabel>("lblTitulo_10", QStringLiteral("Servicio"));
    txtServicio2 = I::SoloLectura(Control<QLineEdit>("txtServicio2"));
    Label1 = Control<QLabel>("Label1", QStringLiteral("Se anuncia a "));
    txtComentario2 = Control<CuadroTexto>("txtComentario2");
    fraBotonesDoble = Control<QFrame>("fraBotonesDoble");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    for (CuadroTexto* caja : {txtComentario, txtComentario2})
        I::PrepararCaja(caja);
    for (QLineEdit* campo : {txtEmpresa, txtServicio, txtEmpresa2, txtServicio2})
        NEEDED1::FondoDeVentana(campo);

    namespace F = Formulario;
    // Each mode has its own pair of buttons in its own frame, and CargarAnuncio shows one frame at
    // a time; both pairs are connected to the same two methods.
    F::Poner(fraBotonesSimple, F::Botones({}, {cmdAceptarSimple, cmdCancelarSimple}).Margenes(0));
    F::Poner(fraBotonesDoble, F::Botones({}, {cmdAceptar, cmdCancelar}).Margenes(0));
    F::Poner(fraDerecha, F::Columna({F::Fila({Label10, txtEmpresa2, lblTitulo_10, txtServicio2, F::Estirar()}),
                                     F::Fila({Label1, F::Control(txtComentario2).Estira(1)})})
                             .Margenes(0));
    const F::Elemento izquierda = F::Columna({F::Fila({Label106, txtEmpresa, lblTitulo_0, txtServicio, F::Estirar()}),
                                              F::Fila({LA_servi, F::Control(txtComentario).Estira(1)})});
    F::Poner(this, F::Columna({F::Fila({izquierda.Estira(1), F::Control(fraDerecha).Estira(1)}), fraBotonesSimple,
                               fraBotonesDoble}));

    // While CargarAnuncio fills the boxes, m_propuesto and the texts may not match yet, so changes
    // are ignored until it has finished.
    connect(txtComentario, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_cargando)
            MarcarCambios();
    });
    connect(txtComentario2, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_cargando)
            MarcarCambios();
    });
    connect(cmdAceptarSimple, &QPushButton::clicked, this, &frmServiciosComentariosBoletos::GrabarAnuncios);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosComentariosBoletos::GrabarAnuncios);
    connect(cmdCancelarSimple, &QPushButton::clicked, this, &frmServiciosComentariosBoletos::SalirSinGrabar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosComentariosBoletos::SalirSinGrabar);
    // The texts that differ from the announcement proposed are the work.
    Opciones.AlSalirConCambios = {QStringLiteral("Esta seguro de salir sin guardar los cambios?"),
                                  vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2, frmServiciosComentariosBoletosInterno::kTitulo};
    VigilarCambios({txtComentario, txtComentario2});
}

// The fields are assigned before Design because it reads them for the query and the layout. The
// second argument is accepted but left unnamed and unused. When Design returns false the window is
// hidden and control goes straight back to the caller.
void frmServiciosComentariosBoletos::SetearSeAnunciaA(const QString& empresa, const QString&, const QString& servicio1,
                                                      const QString& servicio2, bool doble)
{
    Empresa = empresa;
    Servicio1 = servicio1;
    Servicio2 = servicio2;
    Doble = doble;
    if (Design())
        Plataforma::MostrarModal(this);
    else
        hide();
}

// MarcarCambios runs once after the load, because the text handlers were held off during it; this
// gives the boxes their first colour and resets m_cambiado.
bool frmServiciosComentariosBoletos::Design()
{
    if (!Cargar() || !CargarAnuncio())
        return false;
    MarcarCambios();
    return true;
}

// Lays out the window for the mode, then reads two results of one call: first the company's
// settings, then the proposal. Returns false when the first has no row, MostrarAnuncio is not "1",
// or no proposal follows. m_cargando is raised at the start and must be lowered on both ways out,
// or typing would no longer mark changes.
bool frmServiciosComentariosBoletos::CargarAnuncio()
{
    m_cargando = true;
    txtEmpresa->setText(Empresa);
    txtServicio->setText(Servicio1);
    txtEmpresa2->setText(Empresa);
    txtServicio2->setText(Servicio2);
    txtComentario2->setEnabled(Doble);
    // The double mode shows both halves, with the left box disabled; the simple mode the left half alone.
    txtComentario->setEnabled(!Doble);
    fraDerecha->setVisible(Doble);
    fraBotonesDoble->setVisible(Doble);
    fraBotonesDoble->setEnabled(Doble);
    fraBotonesSimple->setVisible(!Doble);
    fraBotonesSimple->setEnabled(!Doble);
    // Done after the frames are shown or hidden, since a Qt layout leaves hidden widgets out of
    // its size hint.
    resize(Doble ? 700 : 360, sizeHint().height());

    ClsAplicacion& app = *Aplicacion();
    const Llamada diseno = Llamada(QStringLiteral("frmServiciosComentariosBoletos_Design")).Texto(Empresa).Texto(Servicio1);
    const bool hayFila = app.ConsultarSQLMR(false, diseno, false);
    // Read before moving on to the next result; GrabarAnuncio needs it when it inserts. Text that
    // is not a number gives 0.
    if (hayFila)
        EmpresaId = app.Campo(QStringLiteral("EmpresaId")).trimmed().toInt();
    // The order of the tests matters: the next result is asked for only when there is a row and
    // the company wants the announcement shown.
    if (!hayFila || app.Campo(QStringLiteral("MostrarAnuncio")).trimmed() != QLatin1String("1") || !app.HayMasResultados()) {
        // The rest of the answer is read and left.
        while (app.HayMasResultados())
            continue;
        m_cargando = false;
        return false;
    }
    const bool propuesta = app.ConsultarSQLMR(true, Sentencia::Pendiente(), false);
    for (int i = 0; i < 2; ++i) {
        // Without a proposal the text is empty and the id -1, the value that GrabarAnuncio takes
        // to mean insert.
        m_propuesto[i] = propuesta ? app.Campo(QStringLiteral("Comentario")) : QString();
        m_id[i] = propuesta ? app.Campo(QStringLiteral("Id")).trimmed().toInt() : -1;
    }
    txtComentario->SetTexto(m_propuesto[0]);
    // In the simple mode the second box stays empty even if m_propuesto[1] holds text;
    // MarcarCambios allows for that difference.
    txtComentario2->SetTexto(Doble ? m_propuesto[1] : QString());
    m_cargando = false;
    return propuesta;
}

// Recomputes both marks from the texts instead of switching them on, so typing the proposal back
// by hand clears the mark, the colour and the bold type.
void frmServiciosComentariosBoletos::MarcarCambios()
{
    CuadroTexto* cajas[] = {txtComentario, txtComentario2};
    for (int i = 0; i < 2; ++i) {
        m_cambiado[i] = cajas[i]->Texto() != m_propuesto[i];
        QPalette paleta = cajas[i]->palette();
        // In Windows order, blue, green, red, 0xC0C0FF is red 255 with green and blue 192, a light
        // red. An unchanged box takes the window's own background.
        paleta.setColor(QPalette::Base, m_cambiado[i] ? ColorDeWindows(0xC0C0FF) : palette().color(QPalette::Window));
        cajas[i]->setPalette(paleta);
        EstiloNegrita::Fijar(cajas[i], m_cambiado[i]);
    }
    // The second box counts only in the double mode.
    if (!Doble)
        m_cambiado[1] = false;
}

// An id of -1 means that the code has no announcement of its own yet, so a row is inserted with
// company, code, user and EmpresaId; another id updates that row, which needs only the id and the
// text. m_propuesto changes only on success, so after a refusal the box remains marked.
bool frmServiciosComentariosBoletos::GrabarAnuncio(int caja, const QString& servicio, const QString& texto)
{
    ClsAplicacion& app = *Aplicacion();
    const bool copia = m_id[caja] == -1;
    const Llamada grabar = copia ? Llamada(QStringLiteral("dbo.Servicios_Comentarios_Boletos_Insert"))
                                       .Texto(Empresa)
                                       .Texto(servicio)
                                       .Texto(texto)
                                       .Texto(app.Usuario)
                                       .Entero(EmpresaId)
                                 : Llamada(QStringLiteral("Servicios_Comentarios_Boletos_Update")).Entero(m_id[caja]).Texto(texto);
    if (app.EjecutarSQL(grabar) < 0)
        return false;
    FuncionesVarias::MostrarMensaje(copia ? QStringLiteral("Se ha copiado correctamente el anuncio.")
                                          : QStringLiteral("Se ha modificado correctamente el anuncio."),
                                    vb::vbInformation);
    // Saved: what is in the box is the code's announcement now.
    m_propuesto[caja] = texto;
    return true;
}

// Only marked boxes are sent, and only after the user confirms. With nothing marked the dialog
// stays open and Cancelar is the way out.
void frmServiciosComentariosBoletos::GrabarAnuncios()
{
    if (!m_cambiado[0] && !m_cambiado[1]) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No cambios para guardar"));
        return;
    }
    if (Plataforma::MsgBox(QStringLiteral("Desea guardar el nuevo anuncio?"), vb::vbYesNo | vb::vbQuestion,
                           frmServiciosComentariosBoletosInterno::kTitulo, this)
        != vb::vbYes)
        return;
    bool grabado = true;
    if (m_cambiado[0])
        grabado = GrabarAnuncio(0, Servicio1, txtComentario->Texto()) && grabado;
    // The call stands before && so that this box is tried even if the first one failed: with the
    // first refused and this one saved, the result is true && false, and the dialog stays open.
    if (m_cambiado[1])
        grabado = GrabarAnuncio(1, Servicio2, txtComentario2->Texto()) && grabado;
    // Compares again after the saves, so a box that was saved loses its mark and a later attempt
    // sends only the one that failed.
    MarcarCambios();
    // A save that failed leaves the dialog open with its text.
    if (grabado)
        hide();
}

// Uses close(), not hide(), so that leaving goes through the window's closing and its question
// about unsaved changes.
void frmServiciosComentariosBoletos::SalirSinGrabar() { close(); }

ZOLM_VENTANA(frmServiciosComentariosBoletos)

#include "moc_frmServiciosComentariosBoletos.cpp"

/*
 * Shows the state history of one list in a grid and, for the chosen row, the reply kept with that
 * state, both as raw text and as a tree. Form_Load fills the fields and the grid, then asks for
 * the first row's reply; later clicks and key releases in the grid run the same path.
 * MostrarRespuestaEstado fetches the XML by ServicioID and the row's ListaEstadoId, and
 * ArmarArbolRespuesta parses it into NodoXml values before touching the tree. ArmadoArbol then
 * adds the error branch first and the message branch second, an order the error branch depends on.
 */
#include "frmListasEstadosCNRT.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmListasEstadosCNRTInterno {

// One element of the reply: its name, its text content and its children in
// document order (a text beside elements is a child named "#text").
struct NodoXml {
    // The local name, without a namespace prefix, because Analizar takes it from
    // QXmlStreamReader::name(). Lookups such as "errores" therefore match whatever prefix the
    // reply uses.
    QString nombre;
    // Holds the text of the element and of everything nested in it: <a>x<b>y</b></a> gives "xy"
    // for a and "y" for b.
    QString texto;
    QList<NodoXml> hijos;

    // Looks only at direct children, compares names with case, and returns the first match or
    // null. The pointer refers into hijos, so it is good only while this node lives and its list
    // is not changed.
    const NodoXml* Hijo(const QString& nombreHijo) const
    {
        for (const NodoXml& h : hijos)
            if (h.nombre == nombreHijo)
                return &h;
        return nullptr;
    }
};

// Filled by Analizar just when it returns no value. The line counts from 1; 0 means that no line
// is known.
struct ErrorXml {
    QString motivo;
    qint64 linea = 0;
};

// The reply parsed; a document that declares a DTD is refused, so no entity
// of its own, internal or external, is ever expanded.
std::optional<NodoXml> Analizar(const QString& xml, ErrorXml& error)
{
    // The open elements form a stack: a start tag pushes a node, and an end tag pops it and hands
    // it to the element below, or makes it the root when the stack is empty. The recursion of the
    // document is thus handled without recursive calls.
    QXmlStreamReader lector(xml);
    QList<NodoXml> pila;
    std::optional<NodoXml> raiz;
    while (!lector.atEnd()) {
        switch (lector.readNext()) {
        case QXmlStreamReader::DTD:
            error = {QStringLiteral("El documento declara una DTD, que no se admite."), lector.lineNumber()};
            return std::nullopt;
        case QXmlStreamReader::StartElement:
            pila.append(NodoXml{lector.name().toString(), {}, {}});
            break;
        case QXmlStreamReader::Characters:
            // Indentation between tags arrives as whitespace-only text and is dropped here;
            // otherwise each line break in a formatted reply would become a "#text" child and
            // later a line in the tree. Text outside the root has no element to belong to.
            if (!pila.isEmpty() && !lector.isWhitespace()) {
                pila.last().texto += lector.text();
                pila.last().hijos.append(NodoXml{QStringLiteral("#text"), lector.text().toString(), {}});
            }
            break;
        case QXmlStreamReader::EndElement: {
            // The stack cannot be empty here, since the reader reports an unmatched end tag as an
            // error and not as an EndElement.
            NodoXml hecho = pila.takeLast();
            if (pila.isEmpty()) {
                raiz = std::move(hecho);
            } else {
                // The text must be copied up before the next line moves the node away.
                pila.last().texto += hecho.texto;
                pila.last().hijos.append(std::move(hecho));
            }
            break;
        }
        default:
            break;
        }
    }
    // atEnd() is also true after an error, so the loop ends for a broken or cut-off reply just as
    // for a complete one. This test is what keeps a half-read document from being returned.
    if (lector.hasError()) {
        error = {lector.errorString(), lector.lineNumber()};
        return std::nullopt;
    }
    if (!raiz) {
        error = {QStringLiteral("El documento no tiene elementos."), lector.lineNumber()};
        return std::nullopt;
    }
    return raiz;
}

// Turns one field of an error into a line of the tree. Known names get a Spanish label, bare text
// is shown as it is, and an unknown field keeps its own name, so Foo holding "x" reads "Foo: x"
// and nothing the server sends is lost.
QString TextoCampoError(const NodoXml& campo)
{
    const QString& t = campo.texto;
    if (campo.nombre == u"FieldName")
        return QStringLiteral("Código:") + t;
    if (campo.nombre == u"FieldError")
        return QStringLiteral("Mensaje: ") + t;
    if (campo.nombre == u"PaxOrden")
        return QStringLiteral("Orden: ") + t;
    if (campo.nombre == u"Boleto")
        return QStringLiteral("Boleto: ") + t;
    // The code is compared exactly, without trimming. "P" gives "Tipo: Pasajero"; a value other
    // than S, P or B, including an empty one, falls through to "Tipo: Web Service".
    if (campo.nombre == u"ErrorType") {
        if (t == u"S")
            return QStringLiteral("Tipo: Servicio");
        if (t == u"P")
            return QStringLiteral("Tipo: Pasajero");
        if (t == u"B")
            return QStringLiteral("Tipo: Código Bidimensional");
        return QStringLiteral("Tipo: Web Service");
    }
    return campo.nombre == u"#text" ? t : campo.nombre + QStringLiteral(": ") + t;
}

// Same idea for a message: the text of FieldMessage and bare text go without a label, other fields
// as name and text.
QString TextoCampoMensaje(const NodoXml& campo)
{
    return campo.nombre == u"FieldMessage" || campo.nombre == u"#text" ? campo.texto
                                                                       : campo.nombre + QStringLiteral(": ") + campo.texto;
}

// Draws the 16 by 16 icon of a node in code, so the tree needs no image files. The numbers are
// those of frmListasEstadosCNRT::Imagen.
QPixmap Imagen(int numero)
{
    QPixmap imagen(16, 16);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    // The white check mark. It changes the painter's pen, so it has to be called after the
    // background shape, which is drawn without an outline.
    const auto tilde = [&p] {
        p.setPen(QPen(Qt::white, 2));
        p.drawPolyline(QPolygonF({QPointF(4, 8.5), QPointF(7, 11.5), QPointF(12, 4.5)}));
    };
    switch (numero) {
    case frmListasEstadosCNRT::Errores:
        p.fillRect(QRect(1, 1, 14, 14), QColor(200, 30, 30));
        tilde();
        break;
    case frmListasEstadosCNRT::Elemento: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 150, 50));
        p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(8, 6), QPointF(8, 2), QPointF(14, 8), QPointF(8, 14),
                                 QPointF(8, 10), QPointF(2, 10)}));
        break;
    }
    case frmListasEstadosCNRT::Linea:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 140, 20));
        p.drawEllipse(QRectF(5, 5, 6, 6));
        break;
    case frmListasEstadosCNRT::SinErrores:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 160, 60));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        tilde();
        break;
    case frmListasEstadosCNRT::Mensajes: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 200));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont letra = p.font();
        letra.setBold(true);
        letra.setPixelSize(11);
        p.setFont(letra);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("i"));
        break;
    }
    // An unknown number leaves the pixmap fully transparent, so the node still gets an icon of the
    // usual size.
    default:
        break;
    }
    return imagen;
}

// The tree of the reply, built as the reply viewer lays it out.
class ArmadoArbol {
public:
    explicit ArmadoArbol(QTreeWidget* arbol) : m_arbol(arbol) {}

    // Adds one node under the parent, or at the top level when the parent is null, and returns it
    // so that children can be hung from it. The tree owns the node. Key and image number are
    // stored as item data because an item offers no key of its own; Nodo() searches by that key.
    QTreeWidgetItem* Agregar(QTreeWidgetItem* padre, const QString& clave, const QString& texto, int imagen)
    {
        auto* nodo = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(m_arbol);
        nodo->setText(0, texto);
        nodo->setIcon(0, QIcon(Imagen(imagen)));
        nodo->setData(0, frmListasEstadosCNRT::RolClave, clave);
        nodo->setData(0, frmListasEstadosCNRT::RolImagen, imagen);
        // Only the top-level headings are bold.
        if (!padre) {
            QFont negrita = nodo->font(0);
            negrita.setBold(true);
            nodo->setFont(0, negrita);
        }
        if (padre)
            padre->setExpanded(true);
        nodo->setExpanded(true);
        return nodo;
    }

    // Counts the nodes at all levels of the tree, not just the top ones.
    int Contar() const
    {
        int n = 0;
        for (QTreeWidgetItemIterator it(m_arbol); *it; ++it)
            ++n;
        return n;
    }

    // Builds the "Errores" branch: one node per child of errores, and one line per field of that
    // child. A reply without an errores element adds nothing, not even "Sin Errores".
    void Errores(const NodoXml& raiz)
    {
        const NodoXml* errores = raiz.Hijo(QStringLiteral("errores"));
        if (!errores)
            return;
        QTreeWidgetItem* er = Agregar(nullptr, QStringLiteral("ER"), QStringLiteral("Errores"), frmListasEstadosCNRT::Errores);
        for (int j = 0; j < errores->hijos.size(); ++j) {
            const NodoXml& hijo = errores->hijos.at(j);
            // Keys are built from positions, so they are unique within one reply: the second field
            // of the first error is "ERR0OBS1".
            const QString clave = QStringLiteral("ERR") + QString::number(j);
            QTreeWidgetItem* error = Agregar(er, clave, hijo.nombre, frmListasEstadosCNRT::Elemento);
            for (int k = 0; k < hijo.hijos.size(); ++k)
                Agregar(error, clave + QStringLiteral("OBS") + QString::number(k), TextoCampoError(hijo.hijos.at(k)),
                        frmListasEstadosCNRT::Linea);
        }
        // A count of 1 means that only the heading was added, so errores was empty, and the
        // heading is replaced by "Sin Errores" under the same key "ER". The test counts the whole
        // tree and clear() empties all of it, so this method must run on an empty tree and before
        // Mensajes.
        if (Contar() == 1) {
            m_arbol->clear();
            Agregar(nullptr, QStringLiteral("ER"), QStringLiteral("Sin Errores"), frmListasEstadosCNRT::SinErrores);
        }
    }

    // Builds the "Mensajes" branch in the same shape as the errors, with keys such as "MSG0" and
    // "MSG0OBS1" under "MSGS".
    void Mensajes(const NodoXml& raiz)
    {
        const NodoXml* mensajes = raiz.Hijo(QStringLiteral("mensajes"));
        if (!mensajes)
            return;
        // ultimo follows the node added most recently, starting with the heading itself. For an
        // empty mensajes element it still points at the heading at the end, so deleting it removes
        // the branch. msgs keeps the heading as parent for the messages.
        QTreeWidgetItem* ultimo = Agregar(nullptr, QStringLiteral("MSGS"), QStringLiteral("Mensajes"),
                                          frmListasEstadosCNRT::Mensajes);
        QTreeWidgetItem* msgs = ultimo;
        bool hayLineas = false;
        for (int j = 0; j < mensajes->hijos.size(); ++j) {
            const NodoXml& hijo = mensajes->hijos.at(j);
            const QString clave = QStringLiteral("MSG") + QString::number(j);
            QTreeWidgetItem* mensaje = Agregar(msgs, clave, hijo.nombre, frmListasEstadosCNRT::Elemento);
            ultimo = mensaje;
            for (int k = 0; k < hijo.hijos.size(); ++k) {
                ultimo = Agregar(mensaje, clave + QStringLiteral("OBS") + QString::number(k),
                                 TextoCampoMensaje(hijo.hijos.at(k)), frmListasEstadosCNRT::Linea);
                hayLineas = true;
            }
        }
        // Without a single line, the last node this part added goes.
        if (!hayLineas)
            delete ultimo;
    }

private:
    QTreeWidget* m_arbol;
};

} // namespace frmListasEstadosCNRTInterno
} // namespace

frmListasEstadosCNRT::frmListasEstadosCNRT(QWidget* padre) : DatosListaCNRT(padre, QStringLiteral("Lista Estados"))
{
    txtEmpresa = Dato("txtEmpresa", Empresa);
    txtListaNro = Dato("txtListaNro", ListaNro);
    txtServicio = Dato("txtServicio", Servicio);
    txtCategoria = Dato("txtCategoria", Categoria);
    txtClase = Dato("txtClase", Clase);
    txtOrigen = Dato("txtOrigen", Origen);
    txtDestino = Dato("txtDestino", Destino);
    txtFechaInicio = Dato("txtFechaInicio", FechaInicio);
    txtFechaFin = Dato("txtFechaFin", FechaFin);
    grdListaEstados = Control<vaSpread>("grdListaEstados");
    grdListaEstados->SetMaxRows(0);
    grdListaEstados->SetMaxCols(0);
    tvwMensajes = Control<QTreeWidget>("tvwMensajes");
    tvwMensajes->setHeaderHidden(true);
    tvwMensajes->setColumnCount(1);
    rtb1 = Control<QPlainTextEdit>("rtb1");
    rtb1->setReadOnly(true);
    rtb1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lblXML = Control<QLabel>("lblXML");
    QPalette aviso = lblXML->palette();
    aviso.setColor(QPalette::WindowText, Qt::red);
    lblXML->setPalette(aviso);
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    auto* fraDatos = Control<QGroupBox>("fraDatos", QStringLiteral("Datos de la Lista"));
    auto* fraEstados = Control<QGroupBox>("fraEstados", QStringLiteral("Estados"));
    auto* fraRespuesta = Control<QGroupBox>("fraRespuesta", QStringLiteral("Respuesta"));
    auto* divisor = Control<QSplitter>("divRespuesta");
    namespace F = Formulario;
    F::Poner(this, F::Columna({
        F::Marco(fraDatos, F::Campos({
            {"Empresa", txtEmpresa, "Lista Nro", txtListaNro, "Servicio", txtServicio},
            {"Categoria", txtCategoria, "Clase", F::Control(txtClase).Ocupa(3)},
            {"Origen", txtOrigen, "Destino", F::Control(txtDestino).Ocupa(3)},
            {"Fecha Inicio", txtFechaInicio, "Fecha Fin", txtFechaFin},
        }).EstiraColumna(1, 1).EstiraColumna(3, 1).EstiraColumna(5, 1)),
        F::Marco(fraEstados, F::Control(grdListaEstados)).Estira(2),
        F::Marco(fraRespuesta, F::Columna({lblXML, F::Divisor(divisor, {tvwMensajes, rtb1}).Estira(1)})).Estira(3),
        F::Botones({}, {cmdVolver}),
    }));
    // The factors apply to panes by index, so they can be set only once the layout above has put
    // the tree and the raw text into the splitter. The tree takes three parts of extra width to
    // the text's two.
    divisor->setStretchFactor(0, 3);
    divisor->setStretchFactor(1, 2);
    resize(FuncionesVarias::TwipsAPixeles(12500, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(9000, this, Qt::Vertical));

    // Mouse and keyboard lead to the same method, which reads the active row itself, so neither
    // signal has to pass a row. Each one queries the server again, even when the row has not
    // changed.
    connect(grdListaEstados, &vaSpread::Click, this, [this] { MostrarRespuestaEstado(); });
    connect(grdListaEstados, &vaSpread::KeyUp, this, [this] { MostrarRespuestaEstado(); });
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

// Runs after the opener has set the properties, which are still empty in the constructor. The
// first reply is asked for explicitly, since only Click and KeyUp are connected. With no states
// the reply area stays as constructed.
bool frmListasEstadosCNRT::Form_Load()
{
    MostrarDatos();
    CargarEstadosLista();
    if (grdListaEstados->MaxRows() > 0) {
        grdListaEstados->SetActiveCell(1, 1);
        MostrarRespuestaEstado();
    }
    return true;
}

// ServicioID is text in this window; blanks around it are removed, and an empty or non-numeric
// value is sent as 0. The cells are locked after loading, as the history is for reading.
void frmListasEstadosCNRT::CargarEstadosLista()
{
    NEEDED1::Aplicacion->CargarSQL(
        grdListaEstados, Llamada(QStringLiteral("CNRT_Listas_Estado")).Entero(ServicioID.trimmed().toLongLong()), false,
        false);
    grdListaEstados->Celdas(-1, -1, -1, -1).SetLock(true);
}

void frmListasEstadosCNRT::MostrarRespuestaEstado()
{
    // Rows count from 1. A click or key in an empty grid has no valid row and must leave the reply
    // area alone.
    const int fila = grdListaEstados->ActiveRow();
    if (fila < 1 || fila > grdListaEstados->MaxRows())
        return;
    // A missing column or value becomes empty text, which is then sent as 0.
    const QString id =
        FuncionesVarias::GrillaDatoLeer(grdListaEstados, QStringLiteral("ListaEstadoId"), fila).value_or(QString());
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    // Stays empty when the query returns false, so a state without a stored reply and one with a
    // blank reply take the same path below.
    QString xml;
    if (app.ConsultarSQL(Llamada(QStringLiteral("CNRT_Listas_Estado_XMLResponse"))
                             .Entero(ServicioID.trimmed().toLongLong())
                             .Entero(id.trimmed().toLongLong())))
        xml = app.Campo(QStringLiteral("XMLResponse"));
    // The raw text is shown before parsing, so it can be read even when the XML turns out to be
    // malformed.
    rtb1->setPlainText(xml);
    if (xml.trimmed().isEmpty()) {
        lblXML->setText(QStringLiteral("No hay respuesta disponible para la seleccion actual"));
        // Without this the tree would go on showing the reply of the row selected before.
        tvwMensajes->clear();
        return;
    }
    lblXML->clear();
    ArmarArbolRespuesta(xml);
}

void frmListasEstadosCNRT::ArmarArbolRespuesta(const QString& xml)
{
    namespace I = frmListasEstadosCNRTInterno;
    I::ErrorXml error;
    const std::optional<I::NodoXml> raiz = I::Analizar(xml, error);
    if (!raiz) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Ocurrió un error al cargar el XML."));
        const QStringList lineas = xml.split(u'\n');
        const QString fuente = error.linea >= 1 && error.linea <= lineas.size()
                                   ? lineas.at(int(error.linea - 1)).trimmed()
                                   : QString();
        FuncionesVarias::MostrarMensaje(error.motivo + u'\n' + QString::number(error.linea) + u'\n' + fuente);
        return;
    }
    // Cleared only after a successful parse. A well-formed document with another root element
    // therefore leaves the tree empty, without a message.
    tvwMensajes->clear();
    if (raiz->nombre != u"EnvioResult")
        return;
    I::ArmadoArbol armado(tvwMensajes);
    armado.Errores(*raiz);
    armado.Mensajes(*raiz);
}

// Walks the whole tree in order and compares the full key, so "ER" does not match "ERR0".
QTreeWidgetItem* frmListasEstadosCNRT::Nodo(const QString& clave) const
{
    for (QTreeWidgetItemIterator it(tvwMensajes); *it; ++it)
        if ((*it)->data(0, RolClave).toString() == clave)
            return *it;
    return nullptr;
}

ZOLM_VENTANA(frmListasEstadosCNRT)

#include "moc_frmListasEstadosCNRT.cpp"

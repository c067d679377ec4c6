#include "FuncionesVarias_Imagenes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "clsImagenInfo.h"
#include "platform/CarpetaTemporal.h"
#include "platform/Mensajes.h"

namespace FuncionesVarias {

namespace {

Plataforma::ListaImagenes* g_listaImagenesImpresion = nullptr;

void MostrarFallaImagen(const QString& descripcion)
{
    Plataforma::MsgBox(descripcion, vb::vbCritical, QStringLiteral("Atención"));
}

QString SelloImagen() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")); }

QString LetrasAlAzarImagen(int n)
{
    QString texto;
    for (int i = 0; i < n; ++i)
        texto += QChar(u'A' + QRandomGenerator::global()->bounded(26));
    return texto;
}

} // namespace

Plataforma::ListaImagenes* ListaImagenesImpresion() { return g_listaImagenesImpresion; }

void FijarListaImagenesImpresion(Plataforma::ListaImagenes* lista) { g_listaImagenesImpresion = lista; }

Plataforma::ListaImagenes ListaImagenesImpresionInicial()
{
    Plataforma::ListaImagenes lista;
    QImage termica(384, 96, QImage::Format_RGB32);
    termica.fill(Qt::white);
    QImage cuadrado(200, 200, QImage::Format_RGB32);
    cuadrado.fill(Qt::white);
    lista.Add(kPrefijoImagenPredeterminada + QStringLiteral("_Termica"), termica, nullptr);
    lista.Add(kPrefijoImagenPredeterminada + QStringLiteral("_Cuadrado"), cuadrado, nullptr);
    return lista;
}

bool ObtenerImagenImpresion(QImage& imagen, const QString& clave, const QString& clavePredeterminada,
                            bool usarPredeterminada)
{
    const Plataforma::ListaImagenes* lista = g_listaImagenesImpresion;
    if (!lista) {
        MostrarFallaImagen(QStringLiteral("No hay lista de imágenes de impresión"));
        return false;
    }
    int indice = lista->Buscar(clave);
    if (indice < 0 && !usarPredeterminada)
        return false;
    if (indice < 0)
        indice = lista->Buscar(clavePredeterminada);
    if (indice < 0) {
        MostrarFallaImagen(QStringLiteral("No está la imagen %1 en la lista de imágenes").arg(clavePredeterminada));
        return false;
    }
    imagen = lista->Picture(indice);
    return true;
}

void CalcularTamanoImagen(float& ancho, float& alto, const QImage& imagen, QString& archivo)
{
    if (archivo.isEmpty()) {
        const QString carpeta = Plataforma::CarpetaTemporalPrivada();
        const QString ruta = QDir(carpeta).filePath(LetrasAlAzarImagen(8) + u'_' + SelloImagen() + QStringLiteral(".jpg"));
        if (carpeta.isEmpty() || !imagen.save(ruta, "BMP")) {
            MostrarFallaImagen(QStringLiteral("No se pudo guardar la imagen en un archivo temporal"));
            return;
        }
        archivo = ruta;
    }
    clsImagenInfo info;
    info.ReadImageInfo(archivo);
    const float w = float(info.Width());
    const float h = float(info.Height());
    if (ancho == 0 && alto == 0) {
        ancho = w;
        alto = h;
    } else if (ancho == 0 || alto == 0) {
        if ((ancho == 0 && h == 0) || (alto == 0 && w == 0)) {
            MostrarFallaImagen(QStringLiteral("No se pudo leer el tamaño de la imagen: división por cero"));
            return;
        }
        if (ancho == 0)
            ancho = alto * w / h;
        else
            alto = ancho * h / w;
    }
    QFile::remove(archivo);
}

} // namespace FuncionesVarias

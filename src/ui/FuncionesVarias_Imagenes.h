#pragma once
// Pictures printed on the pages the program prints itself (the company's logo
// on a receipt): the shared keyed list, loaded per company and print routine
// from the database, handed out by key with a default, and the print size
// worked out from a picture's pixel size.

#include <QImage>
#include <QString>

#include "platform/ListaImagenes.h"

namespace FuncionesVarias {

// Keys beginning so are the default pictures, never removed.
inline const QString kPrefijoImagenPredeterminada = QStringLiteral("Imagen__Default");

// The shared list (the main window's), null until the main window hands it over.
Plataforma::ListaImagenes* ListaImagenesImpresion();
void FijarListaImagenesImpresion(Plataforma::ListaImagenes* lista);

// The main window's list as it starts: the two default pictures
// "Imagen__Default_Termica" and "Imagen__Default_Cuadrado", both blank.
Plataforma::ListaImagenes ListaImagenesImpresionInicial();

// Replaces the pictures that are not default ones with the images of the
// company and print routine stored in the database. A failure is shown and
// ends the loading; what was added before it stays.
void CargarImagenesRutinaImpresion(const QString& empresa, qint32 rutinaImpresionId);

// Gives the picture with that key (exact letters); when there is none and
// usarPredeterminada is set, the one with the default key. False when no
// picture was given (imagen is then untouched).
bool ObtenerImagenImpresion(QImage& imagen, const QString& clave, const QString& clavePredeterminada,
                            bool usarPredeterminada);

// Fills in the side that is 0 from the picture's pixel size (both 0: the
// pixel size itself). With an empty archivo the picture is first written to a
// temporary file named there; the file is deleted at the end.
void CalcularTamanoImagen(float& ancho, float& alto, const QImage& imagen, QString& archivo);

} // namespace FuncionesVarias

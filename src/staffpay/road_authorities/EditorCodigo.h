#pragma once
// The editor of a code catalogue of the settlements (receipt types, road
// authorities): code and description, the code fixed once stored; the
// checks of both, the catalogue's own, and the save's answers.

#include <QString>

#include "ui/Ventana.h"

class QPushButton;
class fpText;

class EditorCodigo : public Ventana {
    Q_OBJECT
    Q_PROPERTY(qint32 TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Descripcion MEMBER Descripcion)
public:
    qint32 TipoOperacion = 0;   // 0 add, 1 modify
    QString Codigo, Descripcion;

    fpText *txtCodigo, *txtDescripcion;
    QPushButton *cmdAceptar, *cmdCancelar;

    void Aceptar();

protected:
    struct Textos {
        int largoCodigo;
        QString errorAlta, existe, errorModificacion;
    };
    EditorCodigo(QWidget* padre, const QString& titulo, const Textos& textos);

    bool Form_Load() override;
    // The catalogue's own check, after code and description; true to go on.
    virtual bool ValidarPropio() { return true; }
    // The save call's answer: 0 done, 1 refused, 2 (add) the code exists, -1 failed.
    virtual int Grabar(bool alta) = 0;
    // The description as it is sent: without its trailing blanks.
    QString DescripcionAGrabar() const;

    Textos m_textos;
};

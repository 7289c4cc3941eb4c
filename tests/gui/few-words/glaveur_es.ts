<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- A translation that loads but has one word only: every other word must stay French. -->
<TS version="2.1" language="es_ES" sourcelanguage="fr">
<context>
    <name>Texts</name>
    <message>
        <source>Débutant</source>
        <translation>Principiante</translation>
    </message>
</context>
</TS>
